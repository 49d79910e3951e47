// Pages "Dateitypen", "Keypadsteuerung", "Streaminfo" and "Zubehör / API".
#include <QPlainTextEdit>

#include "app/ui/frmkonfig_bind.h"

namespace pk {

namespace {

// The number-pad keys and what they do.
constexpr std::string_view kKeypadPicture =
    "Num *: Player 1 vorheriger Titel   Num -: Fade-In     Num +: Fade-Out\n"
    "Num 7: Player 1 Stop   Num 8: Player 1 Play/Pause   Num 9: Player 1 nächster Titel\n"
    "Num 4: -               Num 5: -                     Num 6: Player 2 vorheriger Titel\n"
    "Num 1: Player 2 Stop   Num 2: Player 2 Play/Pause   Num 3: Player 2 nächster Titel\n"
    "Num 0: Crossfade       Num ,: Knockout";

// Read-only and at most 70 high. It has no load or store closure; Tfrmkonfig::toWidgets fills it
// through fileTypeLists_.
QPlainTextEdit* readOnlyList(QBoxLayout* layout, const char* name, std::string_view caption) {
    auto* list = new QPlainTextEdit;
    list->setObjectName(QLatin1String(name));
    list->setAccessibleName(konfigText(caption));
    list->setReadOnly(true);
    list->setMaximumHeight(70);
    layout->addWidget(list);
    return list;
}

}  // namespace

QWidget* Tfrmkonfig::pageFileTypes() {
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    // The loop builds the same block twice. `audio` picks the object names, the bound field and
    // the accessible name.
    const std::pair<const char*, const char*> kinds[] = {{"audio", "Audiodateien"},
                                                         {"video", "Videodateien"}};
    for (const auto& [kind, caption] : kinds) {
        const bool audio = std::string_view(kind) == "audio";
        TBinder::text(l, caption);
        QPlainTextEdit* list =
            readOnlyList(l, audio ? "audiotypenliste" : "videotypenliste", caption);
        // Registered with its kind, so toWidgets shows audiotypenliste or videotypenliste in it.
        fileTypeLists_.push_back({list, audio});
        // The extra types are bound to audiotypeneingabe or videotypeneingabe, read through the
        // binder on every save, unlike the lists above.
        bind_->edit(l, audio ? "audiotypeneingabe" : "videotypeneingabe", "Weitere:",
                    audio ? &RKonfigDialogValues::audiotypeneingabe
                          : &RKonfigDialogValues::videotypeneingabe,
                    audio ? "Weitere Audiotypen" : "Weitere Videotypen");
        TBinder::text(l, "(Eingabe mit vorrangestelltem Punkt und anschließendem Komma)");
    }
    bind_->check(l, "c_cue", "CUE-Dateien einlesen", &RKonfigDialogValues::c_cue);
    l->addStretch(1);
    return page;
}

QWidget* Tfrmkonfig::pageKeypad() {
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    bind_->check(l, "c_keypad_aktiv", "Keypadsteuerung aktivieren",
                 &RKonfigDialogValues::c_keypad_aktiv);
    // Both buttons bind c_keypad_asynch, this one to false and the next to true. After a load,
    // exactly one of them is checked.
    bind_->radio(l, "c_keypad_synch", "nur wenn diese Anwendung den Focus hat regieren",
                 &RKonfigDialogValues::c_keypad_asynch, false);
    bind_->radio(l, "c_keypad_asynch", "immer reagieren (Abtastung etwas langsamer)",
                 &RKonfigDialogValues::c_keypad_asynch, true);
    QLabel* picture = TBinder::text(l, kKeypadPicture, "keypadbild");
    picture->setAccessibleName(QStringLiteral("Keypadbelegung"));
    // A monospace font keeps the padded columns of the key picture lined up.
    picture->setFont(QFont(QStringLiteral("Monospace")));
    l->addStretch(1);
    return page;
}

QWidget* Tfrmkonfig::pageStreamInfo() {
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    bind_->edit(l, "E_sitext_vorn", "Text vor dem Titel:", &RKonfigDialogValues::E_sitext_vorn);
    bind_->edit(l, "E_sitext_hinten",
                "Text nach dem Titel:", &RKonfigDialogValues::E_sitext_hinten);
    bind_->edit(l, "e_streaminfdatei", "Datei:", &RKonfigDialogValues::e_streaminfdatei,
                "Streaminfodatei");
    // The chooser is given the same field that the edit above is bound to.
    connect(TBinder::button(l, "wählen", "b_streaminfdateiwaehlen"), &QPushButton::clicked, this,
            [this] { chooseTextFile(&RKonfigDialogValues::e_streaminfdatei); });
    bind_->check(l, "c_streaminfdateiaktiv", "aktiv", &RKonfigDialogValues::c_streaminfdateiaktiv);
    // Shows the window class name as plain text, the same name that windowCreationOrder lists,
    // without any binding.
    TBinder::text(l, "TPK_STREAMINFO", "lbl_Streaminfo")
        ->setAccessibleName(QStringLiteral("Fensterklasse Streaminfo"));
    l->addStretch(1);
    return page;
}

QWidget* Tfrmkonfig::pageApi() {
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    TBinder::text(l, "TPK_WMSAPI", "lbl_WMSAPI")
        ->setAccessibleName(QStringLiteral("Fensterklasse API"));
    // Connected straight to trace, so a save that is not taken shows no trace window.
    connect(TBinder::button(l, "Trace", "B_apitrace"), &QPushButton::clicked, this,
            &Tfrmkonfig::trace);
    l->addStretch(1);
    return page;
}

}  // namespace pk
