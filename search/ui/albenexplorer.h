#pragma once
// The album explorer window: the album input with its history, the four mode buttons, "Alle",
// the album list with its hit label, the album commands and "Stöbern". It stands at the main
// window's right edge and follows it. The search itself runs where the index is (the host).
#include <QPointer>
#include <QWidget>
#include <string>

class QButtonGroup;
class QComboBox;
class QLabel;
class QTableView;

namespace pk {

class TAlbumExplorer;
class TAlbumExplorerHost;
class TAlbumGridModel;
class TDbDynGrid;

class TAlbenExplorer : public QWidget {
    Q_OBJECT
  public:
    TAlbenExplorer(TAlbumExplorer& albums, TDbDynGrid& index, TAlbumExplorerHost& host,
                   QWidget* parent = nullptr);
    ~TAlbenExplorer() override;

    // Show (V): placed beside `dock`; with V the input empties, its history and the configured
    // mode are shown, and the album list takes the focus.
    void showExplorer(bool visible);
    // Stands beside this window and follows its moves and resizes.
    void dockTo(QWidget* mainWindow);
    // The album list was filled or emptied.
    void refresh();
    std::string term() const;
    void setTerm(const std::string& text);
    int32_t currentAlbumRow() const;
    void selectAlbumRow(int32_t row);
    // "Stöbern" waits for "Alle" to fill the list.
    bool browsePending() const { return browsePending_; }
    void browseAfterSearch();

  Q_SIGNALS:
    // An album search with this term (Enter, a mode button, "Alle", a history entry).
    void searchWanted(const std::string& term);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    void buildCommands();
    void follow(bool resize);
    void applyListFont();
    void checkConfiguredMode();
    void fillHistory();

    TAlbumExplorer& albums_;
    TDbDynGrid& index_;
    TAlbumExplorerHost& host_;
    TAlbumGridModel* model_ = nullptr;
    QComboBox* input_ = nullptr;
    QButtonGroup* modes_ = nullptr;
    QTableView* grid_ = nullptr;
    QLabel* hits_ = nullptr;
    QPointer<QWidget> dock_;  // the main window may go first
    bool browsePending_ = false;
};

}  // namespace pk
