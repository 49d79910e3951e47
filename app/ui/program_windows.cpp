#include "app/ui/program_windows.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "app/startup_windows.h"
#include "app/ui/editordlg.h"
#include "app/ui/infoform.h"
#include "app/ui/meldungsdialog.h"
#include "app/ui/memoryinfo.h"
#include "app/ui/picview.h"
#include "app/ui/welcome.h"
#include "app/ui/zwischenablagewahl.h"
#include "platform/ui/statusdlg_qt.h"

namespace pk {

namespace {

// Window names as the exception report shows them: the class name without its "T".
QString windowName(std::string_view className) {
    std::string_view name = className.substr(className.size() > 1 && className[0] == 'T' ? 1 : 0);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// Windows the playback, remote and index hosts or the main window build themselves; the keypad
// and the stream information have no widget at all (a key filter and a bus window).
constexpr std::array<std::string_view, 13> kBuiltByHosts{
    "TAutoclosedialog",     "TPK_WMSAPI",           "Tkeypad",
    "Tloopmenue",           "TPK_STREAMINFO",       "Tindexerstellen",
    "Tstatusframe",         "Tindexerstelleneinst", "Tindexerstellenverzscaneinst",
    "Tsubdirectory",        "Tfrmkonfig",           "Tindexverwaltung",
    "Tindexverwaltungeinst"};

bool needsStandIn(std::string_view className) {
    return className != "TMainform" &&
           std::find(kBuiltByHosts.begin(), kBuiltByHosts.end(), className) == kBuiltByHosts.end();
}

// The windows that are built; the others are empty windows with their caption until their
// subsystems build them.
std::unique_ptr<QWidget> makeWindow(std::string_view className) {
    if (className == "Tinfoform")
        return std::make_unique<Tinfoform>();
    if (className == "Teinfuehrung")
        return std::make_unique<Teinfuehrung>();
    if (className == "Tmemoryinfo")
        return std::make_unique<Tmemoryinfo>();
    if (className == "Tpicview")
        return std::make_unique<Tpicview>();
    if (className == "TEditorDlg")
        return std::make_unique<TEditorDlg>();
    if (className == "TMeldungsdialog")
        return std::make_unique<TMeldungsdialog>();
    if (className == "TStatusdlg")
        return std::make_unique<TStatusdlgQt>();
    if (className == "Tzwischenablagewahl")
        return std::make_unique<Tzwischenablagewahl>();
    return nullptr;
}

std::unique_ptr<QWidget> makeStandIn(const RWindowClass& cls) {
    if (auto built = makeWindow(cls.className)) {
        built->setObjectName(windowName(cls.className));
        return built;
    }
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

TProgramWindows::TProgramWindows() {
    for (const auto& cls : windowCreationOrder()) {
        if (needsStandIn(cls.className))
            windows_.emplace(std::string(cls.className), makeStandIn(cls));
    }
}

TProgramWindows::~TProgramWindows() = default;

QWidget* TProgramWindows::window(std::string_view className) const {
    auto it = windows_.find(className);
    return it == windows_.end() ? nullptr : it->second.get();
}

bool TProgramWindows::isVisible(std::string_view className) const {
    QWidget* w = window(className);
    return w && w->isVisible();
}

void TProgramWindows::show(std::string_view className) {
    if (QWidget* w = window(className))
        w->show();
}

void TProgramWindows::hide(std::string_view className) {
    if (QWidget* w = window(className))
        w->hide();
}

void TProgramWindows::adopt(std::string_view className, std::unique_ptr<QWidget> window) {
    window->setObjectName(windowName(className));
    windows_.insert_or_assign(std::string(className), std::move(window));
}

void TProgramWindows::hideAll() {
    for (auto& [name, w] : windows_)
        w->hide();
}

}  // namespace pk
