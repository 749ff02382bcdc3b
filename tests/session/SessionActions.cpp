#include "SessionActions.h"

#include "app/TavikWindow.h"
#include "dialogs/AkseInput.h"
#include "dialogs/FInput.h"
#include "dialogs/HenteForm.h"
#include "dialogs/LagreForm.h"
#include "dialogs/SkriverDialog.h"
#include "dialogs/XYInput.h"
#include "files/GraphFiles.h"
#include "window/GraphView.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>
#include <stdexcept>

namespace {

QString Typed(QLineEdit* field, const QString& text)
{
    field->setText(text);
    return QStringLiteral("'%1'").arg(text.size() > 60 ? text.left(60) + QStringLiteral("…") : text);
}

struct NamedField {
    const char* name;
    QLineEdit* field;
};

QString TypedNumber(const NamedField& named, Pupil& pupil)
{
    return QStringLiteral("%1 ").arg(named.name) + Typed(named.field, pupil.Number());
}

// The window's dialog of this kind; the file dialogs carry no meta-object of their own, so
// findChild cannot tell them from the others.
template <typename Dialog>
Dialog& DialogOf(TavikWindow& window)
{
    for (QDialog* dialog : window.findChildren<QDialog*>())
        if (auto* found = dynamic_cast<Dialog*>(dialog))
            return *found;
    throw std::logic_error("the menu item made no dialog");
}

// The dialog as the pupil works it: shown from its menu item first when it is not on screen,
// and painted, as a dialog is before it can be clicked.
template <typename Dialog>
Dialog& Opened(QAction* item, Dialog& dialog)
{
    if (!dialog.isVisible()) {
        item->trigger();
        QCoreApplication::processEvents();
    }
    return dialog;
}

QString Toggled(QCheckBox* box, Pupil& pupil)
{
    box->setChecked(pupil.Chance(2));
    return box->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
}

QString TypeExpression(SessionPlace& s)
{
    FInput& f = Opened(s.window.Funksjon, s.window.fInput());
    const int k = s.pupil.Pick(3);
    QString done = QStringLiteral("slot %1 radianer %2 ").arg(k).arg(Toggled(f.Radianer[k], s.pupil));
    done += Typed(f.FavX[k], s.pupil.Expression());
    f.TegnFavX->click();
    return done;
}

QString SetFunctionRange(SessionPlace& s)
{
    FInput& f = Opened(s.window.Funksjon, s.window.fInput());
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
    Opened(s.window.Funksjon, s.window.fInput()).AvbrytKnappen->click();
    return {};
}

QString SetAxes(SessionPlace& s)
{
    AkseInput& a = Opened(s.window.Aksene, s.window.akseInput());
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
    AkseInput& a = Opened(s.window.Aksene, s.window.akseInput());
    const std::array<NamedField, 4> ends{{{"MiniX", a.MiniX}, {"MaksiX", a.MaksiX}, {"MiniY", a.MiniY}, {"MaksiY", a.MaksiY}}};
    const NamedField& end = ends[static_cast<std::size_t>(s.pupil.Pick(4))];
    const QString done = TypedNumber(end, s.pupil);
    a.RangeFieldLeft(end.field);
    return done;
}

Qt::MouseButton AnyButton(Pupil& pupil)
{
    static const std::array<Qt::MouseButton, 4> buttons{Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    return buttons[static_cast<std::size_t>(pupil.Pick(4))];
}

QString DragOnGraph(SessionPlace& s)
{
    GraphView& graph = s.window.graph();
    const Qt::MouseButton button = AnyButton(s.pupil);
    const QPoint from = s.pupil.PixelIn(graph.size());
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
    const std::array<QAction*, 10> items{w.Etiketter, w.RZoom, w.Oppgave, w.Resett, w.PussUT,
                                         w.Aksene,    w.Funksjon, w.Punkter, w.Aapne, w.Lagre};
    QAction* item = items[static_cast<std::size_t>(s.pupil.Pick(items.size()))];
    item->trigger();
    return item->text();
}

QString EditPoint(SessionPlace& s)
{
    XYInput& xy = Opened(s.window.Punkter, s.window.xyInput());
    const int i = s.pupil.Pick(10);
    QString done = QStringLiteral("point %1 x ").arg(i) + Typed(xy.XPunkt[i], s.pupil.Number());
    done += QStringLiteral(" y ") + Typed(xy.YPunkt[i], s.pupil.Number());
    const std::array<QPushButton*, 4> buttons{xy.OKTegn, xy.OKTegn, xy.AlleLikKnappen, xy.PussUtKnappen};
    QPushButton* button = buttons[static_cast<std::size_t>(s.pupil.Pick(4))];
    button->click();
    return done + QStringLiteral(" then ") + button->text();
}

QString DoExercise(SessionPlace& s)
{
    TavikWindow& w = s.window;
    if (!w.Oppgave->isChecked())
        w.Oppgave->trigger();
    if (s.pupil.Chance(2)) {
        w.NyePunkter->click();
        return QStringLiteral("nye punkter");
    }
    const QString done = Typed(w.ToPunkter, s.pupil.Chance(2) ? s.pupil.Expression() : s.pupil.Number() + "x+1");
    w.TegnLinje->click();
    return QStringLiteral("line ") + done;
}

QString AnyFileName(Pupil& pupil)
{
    static const std::array<const char*, 4> names{"økt", "økt.tvk", "annen.tvk", "finnes-ikke.tvk"};
    return pupil.Chance(6) ? pupil.OddText() : QString(names[static_cast<std::size_t>(pupil.Pick(names.size()))]);
}

QString SaveByDialog(SessionPlace& s)
{
    s.window.Lagre->trigger();
    QCoreApplication::processEvents();
    LagreForm& form = DialogOf<LagreForm>(s.window);
    const QString done = Typed(form.LagreSom, AnyFileName(s.pupil));
    form.LagreKnappen->click();
    return done;
}

QString OpenByDialog(SessionPlace& s)
{
    s.window.Aapne->trigger();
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
    const QString name = s.folder + QStringLiteral("/skadet.tvk");
    if (!SaveGraphFile(s.window, name, nullptr))
        return QStringLiteral("not saved");
    QFile file(name);
    file.open(QIODevice::ReadOnly);
    QByteArray bytes = file.readAll();
    file.close();
    QString done;
    for (int n = s.pupil.Pick(4); n >= 0 && !bytes.isEmpty(); --n) {
        const int at = s.pupil.Pick(static_cast<int>(bytes.size()));
        const char byte = static_cast<char>(s.pupil.Pick(256));
        bytes[at] = byte;
        done += QStringLiteral("byte %1 := %2 ").arg(at).arg(int(static_cast<unsigned char>(byte)));
    }
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
    OpenGraphFile(s.window, name, nullptr);
    return done;
}

QString PrintToPdf(SessionPlace& s)
{
    s.window.Skriv->trigger();
    QCoreApplication::processEvents();
    SkriverDialog& dialog = DialogOf<SkriverDialog>(s.window);
    QString done;
    const std::array<NamedField, 5> fields{{{"Cmfratopp", dialog.Cmfratopp}, {"Cmfravenstre", dialog.Cmfravenstre},
                                            {"Cmdiahoeyde", dialog.Cmdiahoeyde}, {"Cmdiabredde", dialog.Cmdiabredde},
                                            {"fxTykk", dialog.fxTykk}}};
    if (s.pupil.Chance(3))
        done = TypedNumber(fields[static_cast<std::size_t>(s.pupil.Pick(fields.size()))], s.pupil);
    (s.pupil.Chance(5) ? dialog.GlemDetKnappen : dialog.SkrivUtKnappen)->click();
    return done;
}

QString ResizeWindow(SessionPlace& s)
{
    const QSize size(100 + s.pupil.Pick(1500), 100 + s.pupil.Pick(1100));
    s.window.resize(size);
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

}  // namespace

const std::vector<SessionAction>& SessionActions()
{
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
    };
    return actions;
}
