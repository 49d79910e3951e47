#pragma once
// The search controls of the main window: index selector, "alle Index-Dateien", the search
// input with its drop-down, the three option groups and the hit count. The panel reports what
// the user did; the main window runs the search.
#include <QWidget>
#include <span>
#include <string>
#include <vector>

#include "search/query/search_input.h"
#include "search/query/search_unit.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;

namespace pk {

class TSearchPanel : public QWidget {
    Q_OBJECT
  public:
    explicit TSearchPanel(QWidget* parent = nullptr);

    QComboBox* indexSelector() const { return index_; }
    QComboBox* input() const { return input_; }
    void setIndexEntries(const std::vector<std::string>& items, const std::string& selected);
    std::string indexText() const;

    bool allIndexes() const;
    void setAllIndexes(bool on);
    RSuchoptionen options() const { return options_; }
    void setOptions(const RSuchoptionen& options);

    std::string term() const;
    void setTerm(const std::string& text);
    // A character typed in the result grid: appended, the focus and caret go to the input.
    void appendToTerm(const QString& text);
    void focusInputAtEnd();
    // The input's kind and drop-down for the current source (history or filter list).
    void prepareInput(const std::vector<std::string>& history,
                      const std::vector<std::string>& groups);
    void setHitCount(const std::string& text);

  Q_SIGNALS:
    // Enter with a term, a drop-down entry chosen, or an option clicked (after optionChanged).
    void searchWanted();
    // A search source, method or file kind was clicked; options() holds the new letters.
    void optionChanged(bool sourceChanged);
    void indexChanged();
    void allIndexesToggled();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QButtonGroup* addOptionGroup(const QString& title, const QString& name,
                                 std::span<const RSuchoptionCaption> captions);
    void checkLetters();
    void optionClicked(int id);

    QComboBox* index_ = nullptr;
    QCheckBox* allIndexes_ = nullptr;
    QComboBox* input_ = nullptr;
    QLabel* hits_ = nullptr;
    QButtonGroup* sources_ = nullptr;
    QButtonGroup* methods_ = nullptr;
    QButtonGroup* kinds_ = nullptr;
    RSuchoptionen options_;
    bool fixedList_ = false;
};

}  // namespace pk
