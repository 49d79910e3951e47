#pragma once
// The album cover browser "Albenauswahl": a borderless window over its monitor's work area with
// a row of large covers that leafs sideways and a row of small tiles behind it. The keys are
// kept in a key table by the key events and read by `keytimer`; `movetimer` runs the step the
// keys, the leafing picture, a swipe or the tiles asked for. Opening the middle album runs its
// main search through the host and lists its titles inside the cover.
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "search/albums/album_flow.h"
#include "search/ui/flowtouch.h"

class QLabel;
class QListWidget;
class QTouchEvent;

namespace pk {

class TCoverLoader;
class TDbDynGrid;
class TdynGrid;
class TFlowObj;

class Talbflow : public QWidget {
    Q_OBJECT
  public:
    Talbflow(const TdynGrid& albums, TDbDynGrid& index, TAlbumFlowHost& host,
             QWidget* parent = nullptr);
    ~Talbflow() override;

    // Show (first row, last row): lays out the tiles and shows the window modally.
    void showFlow(int32_t first, int32_t last);
    // The timers' work, one tick each.
    void keytimerTimer();
    void movetimerTimer();
    void titeltimerTimer();
    void btftimerTimer();
    // Opens the middle album: its titles inside its cover.
    void openMiddle();

    const TAlbumFlow& flow() const { return flow_; }
    TFlowObj* frontTile(int i) const;

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void buildControls();
    void placeControls();
    void buildTiles();
    void freeTiles();
    void placeTiles();
    void drawCover(int tile);
    void coverArrived(int32_t album);
    void hideTitles();
    void fillTitles();
    void playTitle(int row);
    bool keyEvent(QKeyEvent* event, bool down);
    bool gesture(QEvent* event);
    void swiped(TFlowSwipe swipe);
    void tapped(QPoint at);
    bool touch(QTouchEvent* event);
    bool onControl(QPoint at) const;
    int audiblePlayer();

    const TdynGrid& albums_;
    TAlbumFlowHost& host_;
    TCoverLoader* loader_ = nullptr;
    TAlbumFlow flow_;
    TFlowKeys keys_;
    std::vector<TFlowObj*> fiv_;
    std::vector<TFlowObj*> fih_;
    QListWidget* titles_ = nullptr;
    QLabel* p_titel_ = nullptr;
    QWidget* playerImage_ = nullptr;
    QWidget* repeatImage_ = nullptr;
    QWidget* leafImage_ = nullptr;
    QPixmap background_;
    QPixmap backTile_;
    QPixmap placeholder_;
    QTimer keytimer_;
    QTimer movetimer_;
    QTimer titeltimer_;
    QTimer btftimer_;
    int btfTicks_ = 0;
    uint64_t opening_ = 0;  // which opening a finished search belongs to
};

}  // namespace pk
