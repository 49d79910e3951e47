#include "app/ui/standin_windows.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "app/startup_windows.h"

namespace pk {

namespace {

// Window names as the exception report shows them: the class name without its "T".
QString windowName(std::string_view className) {
    // "TMainform" becomes "Mainform"; a name that is just "T" keeps its letter because the size
    // must exceed 1.
    std::string_view name = className.substr(className.size() > 1 && className[0] == 'T' ? 1 : 0);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// Windows the playback and remote hosts build themselves; the keypad and the stream
// information have no widget at all (a key filter and a bus window).
constexpr std::array<std::string_view, 5> kBuiltByHosts{"TAutoclosedialog", "TPK_WMSAPI", "Tkeypad",
                                                        "Tloopmenue", "TPK_STREAMINFO"};

bool needsStandIn(std::string_view className) {
    return className != "TMainform" &&
           std::find(kBuiltByHosts.begin(), kBuiltByHosts.end(), className) == kBuiltByHosts.end();
}

// The layout and the label have the window as parent, so Qt deletes them with it; showText finds
// the label by the object name "text".
std::unique_ptr<QWidget> makeStandIn(const RWindowClass& cls) {
    auto w = std::make_unique<QWidget>();
    w->setObjectName(windowName(cls.className));
    w->setWindowTitle(
        QString::fromUtf8(cls.caption.data(), static_cast<qsizetype>(cls.caption.size())));
    auto* layout = new QVBoxLayout(w.get());
    auto* label = new QLabel(w.get());
    label->setObjectName(QStringLiteral("text"));
    layout->addWidget(label);
    w->resize(320, 120);
    return w;
}

}  // namespace

TStandInWindows::TStandInWindows() {
    // Follows the order of windowCreationOrder; emplace keeps the first window if a class name
    // comes twice.
    for (const auto& cls : windowCreationOrder()) {
        if (needsStandIn(cls.className))
            windows_.emplace(std::string(cls.className), makeStandIn(cls));
    }
}

TStandInWindows::~TStandInWindows() = default;

QWidget* TStandInWindows::window(std::string_view className) const {
    // The map's std::less<> compares a std::string_view with the keys directly, so no std::string
    // is built for the lookup.
    auto it = windows_.find(className);
    return it == windows_.end() ? nullptr : it->second.get();
}

bool TStandInWindows::isVisible(std::string_view className) const {
    QWidget* w = window(className);
    return w && w->isVisible();
}

void TStandInWindows::show(std::string_view className) {
    if (QWidget* w = window(className))
        w->show();
}

void TStandInWindows::hide(std::string_view className) {
    if (QWidget* w = window(className))
        w->hide();
}

void TStandInWindows::hideAll() {
    for (auto& [name, w] : windows_)
        w->hide();
}

// An unknown class does nothing; a window without the label is still shown, with its text
// unchanged.
void TStandInWindows::showText(std::string_view className, const QString& text) {
    QWidget* w = window(className);
    if (!w)
        return;
    if (auto* label = w->findChild<QLabel*>(QStringLiteral("text")))
        label->setText(text);
    w->show();
}

}  // namespace pk
