/*
 * Edits the program's placeholder words in a grid of line edits, one field per word. anzeigen
 * copies the held words into the fields before opening the dialog. "Ok" accepts, and the accepted
 * signal runs take, which writes every field back, so closing any other way leaves the held words
 * as they were.
 */
#include "indexing/ui/indexerstelleneinst_qt.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "indexing/ui/ui_text.h"

namespace pk {

TIndexerstelleneinstQt::TIndexerstelleneinstQt(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("indexerstelleneinst"));
    setWindowTitle(QStringLiteral("Metainformationen übergehen"));
    auto* grid = new QGridLayout;
    for (int i = 0; i < kPlatzhalterCount; ++i) {
        const QString name = QStringLiteral("Platzhalter %1").arg(i + 1);
        auto* field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("platzhalter%1").arg(i + 1));
        field->setAccessibleName(name);
        auto* label = new QLabel(name + QLatin1Char(':'), this);
        label->setBuddy(field);
        // Six rows per pair of columns: placeholder i goes to row i % 6, its label to column (i /
        // 6) * 2 and its field one column further. For example, i = 7 lands in row 1, columns 2
        // and 3.
        grid->addWidget(label, i % 6, (i / 6) * 2);
        grid->addWidget(field, i % 6, (i / 6) * 2 + 1);
        fields_[static_cast<size_t>(i)] = field;
    }
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setAccessibleName(ok->text());
    ok->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(this, &QDialog::accepted, this, &TIndexerstelleneinstQt::take);
}

void TIndexerstelleneinstQt::anzeigen() {
    const std::vector<std::string>& words = platzhalterworte();
    for (size_t i = 0; i < fields_.size(); ++i) {
        // Fields beyond the end of the held words are emptied, so no text from an earlier opening
        // remains.
        fields_[i]->setText(i < words.size() ? uiText(words[i]) : QString());
    }
    open();
}

void TIndexerstelleneinstQt::take() {
    std::vector<std::string>& words = platzhalterworte();
    // Resizing to the field count first makes the list exactly as long as the fields, padding a
    // shorter list or cutting a longer one.
    words.resize(fields_.size());
    for (size_t i = 0; i < fields_.size(); ++i) {
        words[i] = logicText(fields_[i]->text());
    }
}

}  // namespace pk
