// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Hovedvindu.h"

#include "dialogs/AkseInput.h"
#include "dialogs/FInput.h"
#include "dialogs/LegendBox.h"
#include "dialogs/XYInput.h"
#include "drawing/Axes.h"
#include "drawing/Curves.h"
#include "drawing/LabelPlacement.h"
#include "drawing/Points.h"
#include "graph/AxisScale.h"
#include "graph/Records.h"
#include "labels/Etikett.h"
#include "platform/BusyCursor.h"
#include "platform/Fonts.h"
#include "platform/QtText.h"
#include "platform/ShowModeless.h"
#include "platform/Translation.h"
#include "platform/Twips.h"
#include "window/ControlPlaces.h"
#include "window/GraphDrawing.h"
#include "window/GraphView.h"
#include "window/MenuCommands.h"
#include "window/MenuItems.h"
#include "window/MouseZoom.h"
#include "window/StartValues.h"
#include "window/TickLabelControls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>


namespace {

const char* const Title = QT_TRANSLATE_NOOP("Tavik", "Tavik versjon 0.97 (m/forbedret utskriftsrutine for fargeskriver)");

QLabel* MakeTickLabel(QWidget* parent, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, ToQColor(Colours::GraphBackground));
    palette.setColor(QPalette::WindowText, ToQColor(Colours::AxisLines));
    label->setPalette(palette);
    label->setFont(NamedFont(QStringLiteral("Arial"), 12));
    label->setFixedWidth(Twips(615));
    label->setMinimumWidth(0);
    label->setMaximumWidth(QWIDGETSIZE_MAX);
    label->hide();
    return label;
}

QLabel* MakePointLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFont(NamedFont(QStringLiteral("MS Sans Serif"), 12));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

}  // namespace

Hovedvindu::Hovedvindu(QWidget* parent) : QMainWindow(parent)
{
    graph_ = new GraphView(this);
    graph_->surface().BackColor = Colours::GraphBackground;
    setCentralWidget(graph_);
    tickLabels_ = std::make_unique<TickLabelControls>(*this);
    places_ = std::make_unique<ControlPlaces>(graph_->surface());
    connect(graph_, &GraphView::Resized, this, &Hovedvindu::GraphResized);
    Load();
}

Hovedvindu::~Hovedvindu() = default;

void Hovedvindu::Load()
{
    setWindowTitle(Tavik::tr(Title));
    x1 = 1;
    y1 = 1;
    CreateMenus();
    CreateTickLabels();
    CreatePointLabels();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size());
    setWindowState(Qt::WindowMaximized);
    CreateExerciseControls();
    CreateDialogs();
    ConnectMouseZoom(*this);
    ConnectMenuCommands(*this);
    VelgXenhet(*this);
    VelgYenhet(*this);
    unitsChosen = true;
    loaded_ = true;
    Oppdater(Hva::alt);
}

void Hovedvindu::CreateTickLabels()
{
    XTall[0] = MakeTickLabel(graph_, QStringLiteral("Xoriginal"));
    YTall[0] = MakeTickLabel(graph_, QStringLiteral("Yoriginal"));
    for (std::size_t i = 1; i < XTall.size(); ++i) {
        XTall[i] = MakeTickLabel(graph_, XTall[0]->text());
        YTall[i] = MakeTickLabel(graph_, YTall[0]->text());
    }
}

void Hovedvindu::CreatePointLabels()
{
    for (QLabel*& label : P)
        label = MakePointLabel(graph_);
}

void Hovedvindu::CreateExerciseControls()
{
    OppgaveY = new QLabel(QStringLiteral(" y ="), graph_);
    OppgaveY->setFont(NamedFont(QStringLiteral("Times New Roman"), 12.75, true, true));
    OppgaveY->adjustSize();
    OppgaveY->move(Twips(3480), Twips(7320));
    ToPunkter = new QLineEdit(graph_);
    ToPunkter->setMaxLength(LongestText);
    ToPunkter->setFont(NamedFont(QStringLiteral("MS Sans Serif"), 12));
    ToPunkter->setGeometry(TwipsRect(3960, 7320, 3855, 375));
    TegnLinje = new QPushButton(Tavik::tr("Tegn"), graph_);
    TegnLinje->setFont(NamedFont(QStringLiteral("MS Sans Serif"), 9.75));
    TegnLinje->setGeometry(TwipsRect(8040, 7320, 975, 375));
    NyePunkter = new QPushButton(Tavik::tr("Nye punkter"), graph_);
    NyePunkter->setFont(NamedFont(QStringLiteral("MS Sans Serif"), 9.75));
    NyePunkter->setGeometry(TwipsRect(9240, 7320, 1335, 375));
    R = new QLabel(graph_);
    for (QWidget* control : std::initializer_list<QWidget*>{OppgaveY, ToPunkter, TegnLinje, NyePunkter, R, P[0]})
        control->hide();
    Oppgave->setChecked(false);
}

void Hovedvindu::CreateMenus()
{
    FileMenu = menuBar()->addMenu(Tavik::tr("Fil"));
    Aapne = AddMenuItem(FileMenu, Tavik::tr("Åpne"), QKeySequence(Qt::CTRL | Qt::Key_O));
    Lagre = AddMenuItem(FileMenu, Tavik::tr("Lagre"), QKeySequence(Qt::CTRL | Qt::Key_S));
    Skriv = AddMenuItem(FileMenu, Tavik::tr("Skriv ut"), QKeySequence(Qt::CTRL | Qt::Key_P));
    Avslutt = AddMenuItem(FileMenu, Tavik::tr("Avslutt"));
    SettingsMenu = menuBar()->addMenu(Tavik::tr("Innstillinger"));
    Aksene = AddMenuItem(SettingsMenu, Tavik::tr("Aksene"), QKeySequence(Qt::CTRL | Qt::Key_A));
    Resett = AddMenuItem(SettingsMenu, Tavik::tr("Tilbakestill alt"));
    RZoom = AddMenuItem(SettingsMenu, Tavik::tr("Rask zoom (av/på)"), QKeySequence(Qt::CTRL | Qt::Key_Z), true);
    RZoom->setChecked(true);
    Etiketter = AddMenuItem(SettingsMenu, Tavik::tr("Etiketter (av/på)"), QKeySequence(Qt::CTRL | Qt::Key_E), true);
    Oppgave = AddMenuItem(SettingsMenu, Tavik::tr("Oppgave (av/på)"), {}, true);
    PussUT = AddMenuItem(SettingsMenu, Tavik::tr("Puss ut"));
    DataMenu = menuBar()->addMenu(Tavik::tr("Data"));
    Funksjon = AddMenuItem(DataMenu, Tavik::tr("Funkjson"), QKeySequence(Qt::CTRL | Qt::Key_F));
    Punkter = AddMenuItem(DataMenu, Tavik::tr("Punkter"));
    ToolsMenu = menuBar()->addMenu(Tavik::tr("Hjelpemidler"));
    Lommeregner = AddMenuItem(ToolsMenu, Tavik::tr("Lommeregner'n"), QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(Avslutt, &QAction::triggered, this, &QWidget::close);
}

void Hovedvindu::CreateDialogs()
{
    akseInput_ = new AkseInput(*this, *this, this);
    GiveAxisFieldsStartValues(*akseInput_);
    fInput_ = new FInput(*this, *this, *akseInput_, this);
    akseInput_->SetFunctionDialog(*fInput_);
    GiveFunctionFieldsStartValues(*fInput_);
    xyInput_ = new XYInput(*this, *this, this);
    GivePointFieldsStartValues(*xyInput_);
    connect(Aksene, &QAction::triggered, this, [this] { ShowModeless(*akseInput_); });
    connect(Funksjon, &QAction::triggered, this, [this] { ShowModeless(*fInput_); });
    connect(Punkter, &QAction::triggered, this, [this] { ShowModeless(*xyInput_); });
}

Surface& Hovedvindu::surface()
{
    return graph_->surface();
}

void Hovedvindu::Oppdater(Hva hva)
{
    if (!unitsChosen)
        return;
    BusyCursor busy;
    surface().Cls();
    const double xUnit = Xenh;
    const double yUnit = Yenh;
    ticks_ = TegnAkser(surface(), *this, *tickLabels_);
    ShowReplacedUnits(xUnit, yUnit);
    if (hva == Hva::alt || hva == Hva::funksjoner)
        TegnFunksjon(*this);
    if (hva == Hva::alt || hva == Hva::punkter)
        TegnPunkter(*this);
    for (const auto& step : redrawSteps_)
        step();
    if (placeExercise_)
        placeExercise_();
    SkrivEtiketter();
    places_->ShowAll();
    graph_->ShowDrawing();
}

// The axes draw a unit too fine for the window with one it can take; the pupil reads the unit drawn.
void Hovedvindu::ShowReplacedUnits(double xUnit, double yUnit)
{
    if (Xenh != xUnit)
        akseInput_->EnhetX->setText(QLocaleText(Xenh));
    if (Yenh != yUnit)
        akseInput_->EnhetY->setText(QLocaleText(Yenh));
}

void Hovedvindu::SkrivEtiketter()
{
    std::array<QString, 3> texts;
    for (std::size_t s = 0; s < texts.size(); ++s)
        texts[s] = fInput_->FavX[s]->text();
    for (const LabelPlace& place : LabelPlaces(*this, texts, Etiketter->isChecked()))
        SkrivEtikett(surface(), *this, place.slot, texts[static_cast<std::size_t>(place.slot)], place.x, place.y,
                     fInput_->Strek[place.slot]->FillColor());
}

void Hovedvindu::ShowPointLabel(int i, bool visible)
{
    P[static_cast<std::size_t>(i)]->setVisible(visible);
}

bool Hovedvindu::LabelsShown() const
{
    return Etiketter->isChecked();
}

void Hovedvindu::PlaceControl(QWidget* control, double left, double top)
{
    places_->Place(control, QPointF(left, top));
}

QPointF Hovedvindu::PlaceOf(const QWidget* control) const
{
    return places_->PlaceOf(control);
}

double Hovedvindu::UserWidthOf(const QWidget* control)
{
    return surface().UserWidthOf(control->width());
}

double Hovedvindu::UserHeightOf(const QWidget* control)
{
    return surface().UserHeightOf(control->height());
}

void Hovedvindu::GraphResized()
{
    if (loaded_ && !isMinimized())
        Oppdater(Hva::alt);
}

void Hovedvindu::closeEvent(QCloseEvent* event)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this)
            window->close();
    event->accept();
    QCoreApplication::quit();
}
