// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionActions.h"

#include "MenuItem.h"

#include "analysis/KeyPointsDialog.h"
#include "analysis/ValueTableDialog.h"
#include "app/TavikWindow.h"
#include "dialogs/AkseInput.h"
#include "dialogs/FInput.h"
#include "files/HenteForm.h"
#include "files/LagreForm.h"
#include "print/SkriverDialog.h"
#include "dialogs/XYInput.h"
#include "export/ExportDialog.h"
#include "files/GraphFiles.h"
#include "models/RegressionDialog.h"
#include "models/TangentDialog.h"
#include "platform/Translation.h"
#include "window/GraphView.h"
#include "window/GraphWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <array>
#include <stdexcept>

namespace {

// Sets the text directly, with no key presses, and returns it quoted for the session's log; text
// over 60 characters is cut to its first 60 and marked with "…", so a 3,000-bracket expression
// logs as one short line.
QString Typed(QLineEdit* field, const QString& text)
{
    field->setText(text);
    return QStringLiteral("'%1'").arg(text.size() > 60 ? text.left(60) + QStringLiteral("…") : text);
}

// Pairs a field with the label it carries in the log, so a typed number is reported as, for
// example, "MiniX '1e308'".
struct NamedField {
    const char* name;
    QLineEdit* field;
};

// The label, a space and the quoted number typed into the field.
QString TypedNumber(const NamedField& named, Pupil& pupil)
{
    return QStringLiteral("%1 ").arg(named.name) + Typed(named.field, pupil.Number());
}

// The window's dialog of this kind; the file dialogs carry no meta-object of their own, so
// findChild cannot tell them from the others.
template <typename Dialog>
Dialog& DialogOf(TavikWindow& window)
{
    // Takes the first child dialog of the window that dynamic_cast accepts as this type. If none
    // is found it throws rather than returning null, so callers always get a reference.
    for (QDialog* dialog : window.findChildren<QDialog*>())
        if (auto* found = dynamic_cast<Dialog*>(dialog))
            return *found;
    throw std::logic_error("the menu item made no dialog");
}

// A control the window or a feature placed on the graph, by its object name.
template <typename Control>
Control& ControlOf(TavikWindow& window, const char* name)
{
    // Searches all descendants by object name. DoExercise checks its menu item before asking for
    // the exercise's controls.
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr)
        throw std::logic_error(std::string("no control ") + name);
    return *control;
}

// The menu of the menu bar, by its place there.
QMenu* MenuOf(TavikWindow& window, MenuName menu)
{
    // The enum's value is used directly as the position on the menu bar, so MenuName's order must
    // follow the menu bar's order.
    return window.menuBar()->actions().at(static_cast<int>(menu))->menu();
}

// The menu's item of this Bokmål caption, in the language now in use.
QAction* Item(TavikWindow& window, MenuName menu, const char* bokmaal)
{
    // The caption goes through Tavik::tr on each call, so the lookup keeps working after
    // ChooseLanguage has switched the language.
    return MenuItem(MenuOf(window, menu), Tavik::tr(bokmaal));
}

// The items that show the window's own dialogs.
QAction* FunctionItem(TavikWindow& window)
{
    return Item(window, MenuName::Data, "Funkjson");
}

QAction* PointItem(TavikWindow& window)
{
    return Item(window, MenuName::Data, "Punkter");
}

QAction* AxisItem(TavikWindow& window)
{
    return Item(window, MenuName::Innstillinger, "Aksene");
}

// The dialog as the pupil works it: shown from its menu item first when it is not on screen (the
// item makes it the first time), and painted, as a dialog is before it can be clicked.
template <typename Dialog>
Dialog& Opened(QAction* item, TavikWindow& window)
{
    // This lookup goes through the dialog's own meta-object. The item is triggered only when the
    // dialog is missing or hidden, and the events that follow let it be shown before DialogOf
    // fetches it.
    const Dialog* made = window.findChild<Dialog*>();
    if (!made || !made->isVisible()) {
        item->trigger();
        QCoreApplication::processEvents();
    }
    return DialogOf<Dialog>(window);
}

QString Toggled(QCheckBox* box, Pupil& pupil)
{
    // Even odds of on or off. The word returned is read back from the box after it is set.
    box->setChecked(pupil.Chance(2));
    return box->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
}

QString TypeExpression(SessionPlace& s)
{
    // One of the three function slots, 0 to 2, so FavX, Radianer and the dialog's other per-slot
    // arrays need at least three entries.
    FInput& f = Opened<FInput>(FunctionItem(s.window), s.window);
    const int k = s.pupil.Pick(3);
    QString done = QStringLiteral("slot %1 radianer %2 ").arg(k).arg(Toggled(f.Radianer[k], s.pupil));
    done += Typed(f.FavX[k], s.pupil.Expression());
    f.TegnFavX->click();
    return done;
}

// All three fields get the pupil's odd numbers, so the count of points may be "abc", "-0" or
// "1e308" as easily as a plain count.
QString SetFunctionRange(SessionPlace& s)
{
    FInput& f = Opened<FInput>(FunctionItem(s.window), s.window);
    const int k = s.pupil.Pick(3);
    QString done = QStringLiteral("slot %1 hele aksen %2").arg(k).arg(Toggled(f.AlleX[k], s.pupil));
    done += QStringLiteral(" fra ") + Typed(f.FXfra[k], s.pupil.Number());
    done += QStringLiteral(" til ") + Typed(f.FXtil[k], s.pupil.Number());
    done += QStringLiteral(" punkter ") + Typed(f.AntPlott[k], s.pupil.Number());
    f.TegnFavX->click();
    return done;
}

QString ForgetFunctionEdits(SessionPlace& s)
{
    // Opens the dialog if needed, only to throw its edits away; the log line stays empty.
    Opened<FInput>(FunctionItem(s.window), s.window).AvbrytKnappen->click();
    return {};
}

QString SetAxes(SessionPlace& s)
{
    AkseInput& a = Opened<AkseInput>(AxisItem(s.window), s.window);
    // Each of the eight fields is typed with even odds, four on average, and any field left alone
    // keeps its earlier text.
    const std::array<NamedField, 8> fields{{{"MiniX", a.MiniX}, {"MaksiX", a.MaksiX}, {"MiniY", a.MiniY},
                                            {"MaksiY", a.MaksiY}, {"EnhetX", a.EnhetX}, {"EnhetY", a.EnhetY},
                                            {"XFontSt", a.XFontSt}, {"YFontSt", a.YFontSt}}};
    QString done;
    for (const NamedField& field : fields)
        if (s.pupil.Chance(2))
            done += TypedNumber(field, s.pupil) + QStringLiteral(" ");
    done += QStringLiteral("rutenett %1 %2").arg(Toggled(a.Hlinjer, s.pupil), Toggled(a.Vlinjer, s.pupil));
    (s.pupil.Chance(5) ? a.GlemKnappen : a.OKKnappen)->click();
    return done;
}

QString LeaveRangeField(SessionPlace& s)
{
    // RangeFieldLeft is called directly, as if focus had left the field, while the dialog stays
    // open and no button is clicked.
    AkseInput& a = Opened<AkseInput>(AxisItem(s.window), s.window);
    const std::array<NamedField, 4> ends{{{"MiniX", a.MiniX}, {"MaksiX", a.MaksiX}, {"MiniY", a.MiniY}, {"MaksiY", a.MaksiY}}};
    const NamedField& end = ends[static_cast<std::size_t>(s.pupil.Pick(4))];
    const QString done = TypedNumber(end, s.pupil);
    a.RangeFieldLeft(end.field);
    return done;
}

Qt::MouseButton AnyButton(Pupil& pupil)
{
    // Left is listed twice, so it comes half the time and right and middle a quarter each.
    static const std::array<Qt::MouseButton, 4> buttons{Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    return buttons[static_cast<std::size_t>(pupil.Pick(4))];
}

QString DragOnGraph(SessionPlace& s)
{
    // PixelIn lands up to 40 pixels beyond the edge one time in eight, so presses and releases
    // outside the view are covered too.
    GraphView& graph = *s.window.graphView();
    const Qt::MouseButton button = AnyButton(s.pupil);
    const QPoint from = s.pupil.PixelIn(graph.size());
    // One time in four the release is where the press was: a click with no movement.
    const QPoint to = s.pupil.Chance(4) ? from : s.pupil.PixelIn(graph.size());
    QTest::mousePress(&graph, button, {}, from);
    QTest::mouseMove(&graph, to);
    QTest::mouseRelease(&graph, button, {}, to);
    return QStringLiteral("button %1 from (%2, %3) to (%4, %5)")
        .arg(int(button)).arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y());
}

QString ChooseMenuItem(SessionPlace& s)
{
    TavikWindow& w = s.window;
    // Ten items, some found by caption and some by command. Each is triggered and nothing more is
    // done, so toggles flip and any dialog that opens is left for later actions to find.
    const std::array<QAction*, 10> items{Item(w, MenuName::Innstillinger, "Etiketter (av/på)"),
                                         Item(w, MenuName::Innstillinger, "Rask zoom (av/på)"),
                                         w.Command(MenuCommand::Oppgave),
                                         Item(w, MenuName::Innstillinger, "Tilbakestill alt"),
                                         Item(w, MenuName::Innstillinger, "Puss ut"),
                                         AxisItem(w),
                                         FunctionItem(w),
                                         PointItem(w),
                                         w.Command(MenuCommand::Aapne),
                                         w.Command(MenuCommand::Lagre)};
    QAction* item = items[static_cast<std::size_t>(s.pupil.Pick(items.size()))];
    item->trigger();
    return item->text();
}

QString EditPoint(SessionPlace& s)
{
    XYInput& xy = Opened<XYInput>(PointItem(s.window), s.window);
    // One of the ten point rows; the same index picks both its x and y fields.
    const int i = s.pupil.Pick(10);
    QString done = QStringLiteral("point %1 x ").arg(i) + Typed(xy.XPunkt[i], s.pupil.Number());
    done += QStringLiteral(" y ") + Typed(xy.YPunkt[i], s.pupil.Number());
    // OKTegn is listed twice, so it is clicked half the time and each of the other two a quarter.
    const std::array<QPushButton*, 4> buttons{xy.OKTegn, xy.OKTegn, xy.AlleLikKnappen, xy.PussUtKnappen};
    QPushButton* button = buttons[static_cast<std::size_t>(s.pupil.Pick(4))];
    button->click();
    return done + QStringLiteral(" then ") + button->text();
}

QString DoExercise(SessionPlace& s)
{
    TavikWindow& w = s.window;
    // Triggered only when unchecked, so this action turns the exercise on and never off;
    // ChooseMenuItem may still turn it off.
    QAction* oppgave = w.Command(MenuCommand::Oppgave);
    if (!oppgave->isChecked())
        oppgave->trigger();
    if (s.pupil.Chance(2)) {
        ControlOf<QPushButton>(w, "NyePunkter").click();
        return QStringLiteral("nye punkter");
    }
    // Half the time a full expression; otherwise a number glued to "x+1", giving text such as
    // "-0x+1" or "abcx+1".
    const QString done = Typed(&ControlOf<QLineEdit>(w, "ToPunkter"),
                               s.pupil.Chance(2) ? s.pupil.Expression() : s.pupil.Number() + "x+1");
    ControlOf<QPushButton>(w, "TegnLinje").click();
    return QStringLiteral("line ") + done;
}

QString AnyFileName(Pupil& pupil)
{
    // One time in six the name is odd text. Because the same four names serve saving and opening,
    // an open may find a file saved earlier in the session, or may not.
    static const std::array<const char*, 4> names{"økt", "økt.tvk", "annen.tvk", "finnes-ikke.tvk"};
    return pupil.Chance(6) ? pupil.OddText() : QString(names[static_cast<std::size_t>(pupil.Pick(names.size()))]);
}

QString SaveByDialog(SessionPlace& s)
{
    // The file dialogs are found through DialogOf only after the pending events are handled. The
    // name is typed as it stands, with no folder.
    Item(s.window, MenuName::Fil, "Lagre som…")->trigger();
    QCoreApplication::processEvents();
    LagreForm& form = DialogOf<LagreForm>(s.window);
    const QString done = Typed(form.LagreSom, AnyFileName(s.pupil));
    form.LagreKnappen->click();
    return done;
}

QString OpenByDialog(SessionPlace& s)
{
    s.window.Command(MenuCommand::Aapne)->trigger();
    QCoreApplication::processEvents();
    HenteForm& form = DialogOf<HenteForm>(s.window);
    const QString done = Typed(form.Aapne, AnyFileName(s.pupil));
    form.AapneKnappen->click();
    return done;
}

// A file saved from the window with a few of its bytes changed, as a file from an old machine or
// a broken disk comes.
QString OpenDamagedFile(SessionPlace& s)
{
    // The window's graph is saved first, so the damage starts from a file the program itself
    // wrote.
    const QString name = s.folder + QStringLiteral("/skadet.tvk");
    if (!SaveGraphFile(s.window.graph(), name, nullptr))
        return QStringLiteral("not saved");
    QFile file(name);
    file.open(QIODevice::ReadOnly);
    QByteArray bytes = file.readAll();
    file.close();
    QString done;
    // Pick(4) gives 0 to 3 and the loop runs down to 0 inclusive, so one to four bytes change; a
    // position may be hit twice. The check for emptiness keeps Pick from being asked for zero
    // choices.
    for (int n = s.pupil.Pick(4); n >= 0 && !bytes.isEmpty(); --n) {
        const int at = s.pupil.Pick(static_cast<int>(bytes.size()));
        const char byte = static_cast<char>(s.pupil.Pick(256));
        bytes[at] = byte;
        done += QStringLiteral("byte %1 := %2 ").arg(at).arg(int(static_cast<unsigned char>(byte)));
    }
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
    // The damaged file is opened into the session's own window, so the state and round-trip checks
    // that follow see whatever it left.
    OpenGraphFile(s.window.graph(), name, nullptr);
    return done;
}

QString PrintToPdf(SessionPlace& s)
{
    // RandomSession injects no printer and a PDF path in the session folder, so printing out ends
    // as a file there.
    s.window.Command(MenuCommand::Skriv)->trigger();
    QCoreApplication::processEvents();
    SkriverDialog& dialog = DialogOf<SkriverDialog>(s.window);
    QString done;
    const std::array<NamedField, 5> fields{{{"Cmfratopp", dialog.Cmfratopp}, {"Cmfravenstre", dialog.Cmfravenstre},
                                            {"Cmdiahoeyde", dialog.Cmdiahoeyde}, {"Cmdiabredde", dialog.Cmdiabredde},
                                            {"fxTykk", dialog.fxTykk}}};
    // One time in three a single margin, size or thickness field gets an odd number before the
    // dialog is closed.
    if (s.pupil.Chance(3))
        done = TypedNumber(fields[static_cast<std::size_t>(s.pupil.Pick(fields.size()))], s.pupil);
    (s.pupil.Chance(5) ? dialog.GlemDetKnappen : dialog.SkrivUtKnappen)->click();
    return done;
}

QString ResizeWindow(SessionPlace& s)
{
    // Width 100 to 1,599 and height 100 to 1,199 pixels.
    const QSize size(100 + s.pupil.Pick(1500), 100 + s.pupil.Pick(1100));
    s.window.resize(size);
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// The feature's dialog, made by its menu item on first use and shown by it whenever hidden.
template <typename Dialog>
Dialog& FeatureDialog(TavikWindow& window, MenuName menu, const char* caption)
{
    // Unlike Opened, the dialog is looked up again after the trigger and a missing one is reported
    // with its caption. The lookup needs the dialog's own meta-object.
    auto* dialog = window.findChild<Dialog*>();
    if (dialog == nullptr || !dialog->isVisible()) {
        Item(window, menu, caption)->trigger();
        QCoreApplication::processEvents();
        dialog = window.findChild<Dialog*>();
    }
    if (dialog == nullptr)
        throw std::logic_error(std::string("no dialog from ") + caption);
    return *dialog;
}

// A uniform pick from the list, read as UTF-8.
template <std::size_t N>
QString AnyOf(Pupil& pupil, const std::array<const char*, N>& texts)
{
    return QString::fromUtf8(texts[static_cast<std::size_t>(pupil.Pick(static_cast<int>(N)))]);
}

// Mostly a number a pupil would type there, now and then any number of the pupil's odd kinds.
template <std::size_t N>
QString LikelyNumber(Pupil& pupil, const std::array<const char*, N>& likely)
{
    // Chance(4) gives the odd kinds one time in four; three times in four the value comes from the
    // likely list.
    return pupil.Chance(4) ? pupil.Number() : AnyOf(pupil, likely);
}

QString CopyGraph(SessionPlace& s)
{
    // Triggered only; nothing is checked and the log line stays empty.
    Item(s.window, MenuName::Fil, "Kopier grafen")->trigger();
    return {};
}

// The picture written into the session's folder, in a format and under a name of any kind.
QString ExportPicture(SessionPlace& s)
{
    // The format is drawn over the combo box's current count of entries, so every format listed
    // there is reached.
    auto& d = FeatureDialog<ExportDialog>(s.window, MenuName::Fil, "Eksporter grafen…");
    static const std::array<const char*, 5> sizes{"16", "11,3", "5.5", "25", "0,5"};
    static const std::array<const char*, 4> resolutions{"72", "96", "150", "300"};
    // The last name points into a subfolder that nothing in this code creates in the session
    // folder.
    static const std::array<const char*, 6> names{"bilde", "bilde.png", "bilde.svg", "bilde.pdf", "bilde.jpg",
                                                  "finnes-ikke/bilde.png"};
    d.Format->setCurrentIndex(s.pupil.Pick(d.Format->count()));
    QString done = QStringLiteral("format %1 farger %2").arg(d.Format->currentIndex()).arg(Toggled(d.Farger, s.pupil));
    done += QStringLiteral(" bredde ") + Typed(d.Width, LikelyNumber(s.pupil, sizes));
    done += QStringLiteral(" høyde ") + Typed(d.Height, LikelyNumber(s.pupil, sizes));
    done += QStringLiteral(" oppløsning ") + Typed(d.Resolution, LikelyNumber(s.pupil, resolutions));
    const QString name = AnyOf(s.pupil, names);
    // The full path is set, but only the bare name is logged, so logs from different runs stay
    // comparable.
    d.File->setText(s.folder + QLatin1Char('/') + name);
    done += QStringLiteral(" fil ") + name;
    if (s.pupil.Chance(5)) {
        d.Cancel->click();
        return done + QStringLiteral(" then cancel");
    }
    // Called directly instead of through a button, and only when the one-in-five cancel was not
    // drawn.
    d.ExportButton_Click();
    return done;
}

QString ShowKeyPoints(SessionPlace& s)
{
    auto& d = FeatureDialog<KeyPointsDialog>(s.window, MenuName::Hjelpemidler, "Spesielle punkter");
    // Asks for -2 to 12. A QSpinBox clamps to its range, so the log reports the value read back,
    // not the one asked for.
    d.Desimaler->setValue(s.pupil.Pick(15) - 2);
    QString done = QStringLiteral("desimaler %1 vis på grafen %2").arg(d.Desimaler->value()).arg(Toggled(d.VisPaaGrafen, s.pupil));
    if (s.pupil.Chance(3)) {
        d.Kopier->click();
        done += QStringLiteral(" then kopier");
    }
    return done;
}

QString TypeValueTable(SessionPlace& s)
{
    auto& d = FeatureDialog<ValueTableDialog>(s.window, MenuName::Hjelpemidler, "Verditabell");
    static const std::array<const char*, 6> ends{"-5", "0", "3,5", "10", "-2.5", "100"};
    static const std::array<const char*, 5> steps{"1", "0,5", "0.1", "-1", "2"};
    const std::array<NamedField, 3> fields{{{"Fra", d.Fra}, {"Til", d.Til}, {"Steg", d.Steg}}};
    QString done;
    // Each of the three fields is typed with even odds. The step field draws from its own list,
    // which holds a negative step; the ends take both comma and point decimals.
    for (const NamedField& field : fields)
        if (s.pupil.Chance(2))
            done += QStringLiteral("%1 ").arg(field.name) +
                    Typed(field.field, field.field == d.Steg ? LikelyNumber(s.pupil, steps) : LikelyNumber(s.pupil, ends)) +
                    QStringLiteral(" ");
    if (s.pupil.Chance(3)) {
        d.Kopier->click();
        done += QStringLiteral("then kopier");
    }
    return done;
}

QString MoveWithReadout(SessionPlace& s)
{
    QAction* readout = Item(s.window, MenuName::Innstillinger, "Koordinater (av/på)");
    // One time in three the readout is switched, so it ends up on or off depending on what earlier
    // actions left.
    if (s.pupil.Chance(3))
        readout->trigger();
    GraphView& graph = *s.window.graphView();
    QString done = readout->isChecked() ? QStringLiteral("readout on, to") : QStringLiteral("readout off, to");
    // One to four moves with no button held; each target may lie just outside the view.
    for (int n = s.pupil.Pick(4); n >= 0; --n) {
        const QPoint to = s.pupil.PixelIn(graph.size());
        QTest::mouseMove(&graph, to);
        done += QStringLiteral(" (%1, %2)").arg(to.x()).arg(to.y());
    }
    return done;
}

// Shared by the regression and tangent dialogs through ModelDialog. Half the time nothing is
// drawn; otherwise one of the three DrawAs buttons is clicked.
QString MaybeDrawAs(ModelDialog& d, Pupil& pupil)
{
    if (pupil.Chance(2))
        return {};
    QPushButton* button = d.DrawAs[static_cast<std::size_t>(pupil.Pick(3))];
    button->click();
    return QStringLiteral(" then ") + button->text();
}

QString FitRegression(SessionPlace& s)
{
    auto& d = FeatureDialog<RegressionDialog>(s.window, MenuName::Data, "Regresjon…");
    // One of four model buttons; checking it by code has the same effect as the pupil choosing it.
    QRadioButton* model = d.Models[static_cast<std::size_t>(s.pupil.Pick(4))];
    model->setChecked(true);
    return model->text() + MaybeDrawAs(d, s.pupil);
}

QString FindTangent(SessionPlace& s)
{
    auto& d = FeatureDialog<TangentDialog>(s.window, MenuName::Hjelpemidler, "Tangent…");
    // One of three function slots, whatever each slot holds at the moment, including nothing or
    // text that cannot be drawn.
    QRadioButton* slot = d.Functions[static_cast<std::size_t>(s.pupil.Pick(3))];
    slot->setChecked(true);
    static const std::array<const char*, 5> xs{"1", "0", "-2", "1,5", "0.5"};
    return slot->text() + QStringLiteral(" x ") + Typed(d.At, LikelyNumber(s.pupil, xs)) + MaybeDrawAs(d, s.pupil);
}

// "Språk" is the last item of the settings menu.
QString ChooseLanguage(SessionPlace& s)
{
    // Any language may be chosen, including the one already in use. Later calls to Item translate
    // their captions to follow it.
    const QList<QAction*> languages = MenuOf(s.window, MenuName::Innstillinger)->actions().last()->menu()->actions();
    QAction* language = languages[s.pupil.Pick(static_cast<int>(languages.size()))];
    language->trigger();
    return language->text();
}

QString OpenRecentFile(SessionPlace& s)
{
    QMenu* recent = Item(s.window, MenuName::Fil, "Sist brukte")->menu();
    // aboutToShow is emitted by hand so that the menu fills its entries as it would when opened;
    // without it, the list read next may be stale or empty.
    emit recent->aboutToShow();
    const QList<QAction*> files = recent->actions();
    if (files.isEmpty())
        return QStringLiteral("none");
    QAction* file = files[s.pupil.Pick(static_cast<int>(files.size()))];
    // A greyed-out entry is not triggered, only logged as such.
    if (file->isEnabled())
        file->trigger();
    return file->text() + (file->isEnabled() ? QString() : QStringLiteral(" (greyed out)"));
}

}  // namespace

const std::vector<SessionAction>& SessionActions()
{
    // The weights sum to 48, and NextAction draws Pick(48) and walks this list in order, so typing
    // an expression comes 6 times in 48. Reordering or reweighting changes which action a given
    // seed plays, so logs of earlier seeds no longer replay.
    static const std::vector<SessionAction> actions{
        {"type an expression", 6, TypeExpression},
        {"set a function's range", 2, SetFunctionRange},
        {"forget the function edits", 1, ForgetFunctionEdits},
        {"set the axes", 4, SetAxes},
        {"leave a range field", 2, LeaveRangeField},
        {"drag or click on the graph", 6, DragOnGraph},
        {"choose a menu item", 3, ChooseMenuItem},
        {"edit a point", 3, EditPoint},
        {"do the exercise", 2, DoExercise},
        {"save by the dialog", 1, SaveByDialog},
        {"open by the dialog", 1, OpenByDialog},
        {"open a damaged file", 1, OpenDamagedFile},
        {"print to PDF", 1, PrintToPdf},
        {"resize the window", 1, ResizeWindow},
        {"copy the graph", 1, CopyGraph},
        {"export the picture", 1, ExportPicture},
        {"show the special points", 2, ShowKeyPoints},
        {"make a value table", 2, TypeValueTable},
        {"move with the readout", 2, MoveWithReadout},
        {"fit a regression", 2, FitRegression},
        {"find a tangent", 2, FindTangent},
        {"choose a language", 1, ChooseLanguage},
        {"open a recent file", 1, OpenRecentFile},
    };
    return actions;
}
