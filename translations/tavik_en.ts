<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nb">
<context>
    <name>Tavik</name>
    <message>
        <source>Tavik tegner grafer til funksjoner og punkter.</source>
        <translation>Tavik draws graphs of functions and points.</translation>
    </message>
    <message>
        <source>Grafen (.tvk) som skal åpnes.</source>
        <translation>The graph (.tvk) to open.</translation>
    </message>
    <message>
        <source>Bare én fil kan åpnes om gangen.</source>
        <translation>Only one file can be opened at a time.</translation>
    </message>
    <message>
        <source>Aksevalget</source>
        <translation>Axis settings</translation>
    </message>
    <message>
        <source>Skriv inn verdier for aksene</source>
        <translation>Enter values for the axes</translation>
    </message>
    <message>
        <source>Horisontale støttelinjer </source>
        <translation>Horizontal grid lines </translation>
    </message>
    <message>
        <source>Vertikale støttelinjer </source>
        <translation>Vertical grid lines </translation>
    </message>
    <message>
        <source>Glem det</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fra x</source>
        <translation>Min x</translation>
    </message>
    <message>
        <source>Til x</source>
        <translation>Max x</translation>
    </message>
    <message>
        <source>Fra y</source>
        <translation>Min y</translation>
    </message>
    <message>
        <source>Til y</source>
        <translation>Max y</translation>
    </message>
    <message>
        <source>x-enhet</source>
        <translation>x unit</translation>
    </message>
    <message>
        <source>y-enhet</source>
        <translation>y unit</translation>
    </message>
    <message>
        <source>x-fontstørrelse</source>
        <translation>x font size</translation>
    </message>
    <message>
        <source>y-fontstørrelse</source>
        <translation>y font size</translation>
    </message>
    <message>
        <source>Skjønner ikke...</source>
        <translation>Invalid input...</translation>
    </message>
    <message>
        <source>Fra x og til x må være to forskjellige tall.</source>
        <translation>Min x and max x must be two different numbers.</translation>
    </message>
    <message>
        <source>Fra y og til y må være to forskjellige tall.</source>
        <translation>Min y and max y must be two different numbers.</translation>
    </message>
    <message>
        <source>Skriv inn funksjonsuttrykk:</source>
        <translation>Enter function expressions:</translation>
    </message>
    <message>
        <source>Tegn</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Hele aksen</source>
        <translation>Whole axis</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source> Tykkelse/farge:</source>
        <translation> Width/colour:</translation>
    </message>
    <message>
        <source>Tykkelse/farge:</source>
        <translation>Width/colour:</translation>
    </message>
    <message>
        <source>Plott:</source>
        <translation>Plots:</translation>
    </message>
    <message>
        <source>Skjønner ikke x-området til %1: fra og til må være tall.</source>
        <translation>Invalid x range for %1: from and to must be numbers.</translation>
    </message>
    <message>
        <source>Fra og til er like for %1, så det er ingenting å tegne.</source>
        <translation>From and to are equal for %1, so there is nothing to draw.</translation>
    </message>
    <message>
        <source>Filnavn:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Avbryt</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Mappen %1 kan ikke åpnes.</source>
        <translation>The folder %1 cannot be opened.</translation>
    </message>
    <message>
        <source>Åpne</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Lagre som</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Lagre</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Skriv ut</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Plassering og diagrammstørrelse</source>
        <translation>Position and chart size</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Fra toppen:</source>
        <translation>From top:</translation>
    </message>
    <message>
        <source>Fra venstre:</source>
        <translation>From left:</translation>
    </message>
    <message>
        <source>Diagramhøyde:</source>
        <translation>Chart height:</translation>
    </message>
    <message>
        <source>Diagrambredde:</source>
        <translation>Chart width:</translation>
    </message>
    <message>
        <source>Diagramoverskrift:</source>
        <translation>Chart title:</translation>
    </message>
    <message>
        <source>Papirorientering</source>
        <translation>Paper orientation</translation>
    </message>
    <message>
        <source>Stående</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Liggende</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Farger</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Strektykkelse, farge og stil</source>
        <translation>Line width, colour and style</translation>
    </message>
    <message>
        <source>1. akse:</source>
        <translation>1st axis:</translation>
    </message>
    <message>
        <source>2. akse:</source>
        <translation>2nd axis:</translation>
    </message>
    <message>
        <source>Horisontale støttelinjer:</source>
        <translation>Horizontal grid lines:</translation>
    </message>
    <message>
        <source>Vertikale støttelinjer:</source>
        <translation>Vertical grid lines:</translation>
    </message>
    <message>
        <source>Bakgrunnsfarge:</source>
        <translation>Background colour:</translation>
    </message>
    <message>
        <source>Utskrift fra &apos;Tavik&apos;</source>
        <translation>Printout from &apos;Tavik&apos;</translation>
    </message>
    <message>
        <source>Skriv inn punktverdier:</source>
        <translation>Enter point values:</translation>
    </message>
    <message>
        <source>Sett alle lik første punkt</source>
        <translation>Set all equal to first point</translation>
    </message>
    <message>
        <source>Puss ut</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Punkt nr. %1 kan ikke tegnes: «%2» er ikke et tall.
Skriv tall med desimalkomma, for eksempel 2,5.</source>
        <translation>Point no. %1 cannot be drawn: “%2” is not a number.
Write numbers with a decimal comma, for example 2,5.</translation>
    </message>
    <message>
        <source>Det ble ikke to punkter med ulik x-verdi i dette utsnittet.
Gjør x-området større eller x-enheten mindre under Aksene, og trykk Nye punkter igjen.</source>
        <translation>There were not two points with different x values in this view.
Make the x range larger or the x unit smaller under Axes, and press New points again.</translation>
    </message>
    <message>
        <source>Se på parantesbruken i </source>
        <translation>Check the brackets in </translation>
    </message>
    <message>
        <source>Forstår ikke uttrykket i</source>
        <translation>Invalid expression in</translation>
    </message>
    <message>
        <source>Savner tall i </source>
        <translation>Missing number in </translation>
    </message>
    <message>
        <source>Savner regnetegn i </source>
        <translation>Missing operator in </translation>
    </message>
    <message>
        <source>Trøbbel med fortegn (÷) i </source>
        <translation>Trouble with a sign (÷) in </translation>
    </message>
    <message>
        <source>Skjønner ikke kommabruken i </source>
        <translation>Invalid use of commas in </translation>
    </message>
    <message>
        <source>Negativt radikand i </source>
        <translation>Negative radicand in </translation>
    </message>
    <message>
        <source>Deling med null i </source>
        <translation>Division by zero in </translation>
    </message>
    <message>
        <source>Trøbbel med potensen i </source>
        <translation>Trouble with the power in </translation>
    </message>
    <message>
        <source>Logaritmeproblem i </source>
        <translation>Logarithm problem in </translation>
    </message>
    <message>
        <source>Problem med arcussinus i </source>
        <translation>Problem with arcsine in </translation>
    </message>
    <message>
        <source>Problem med arcuscosinus i </source>
        <translation>Problem with arccosine in </translation>
    </message>
    <message>
        <source>Tallet blir for stort i </source>
        <translation>Number too large in </translation>
    </message>
    <message>
        <source>«Fra x»</source>
        <translation>“Min x”</translation>
    </message>
    <message>
        <source>«Til x»</source>
        <translation>“Max x”</translation>
    </message>
    <message>
        <source>«Fra y»</source>
        <translation>“Min y”</translation>
    </message>
    <message>
        <source>«Til y»</source>
        <translation>“Max y”</translation>
    </message>
    <message>
        <source>«x-enhet»</source>
        <translation>“x unit”</translation>
    </message>
    <message>
        <source>«y-enhet»</source>
        <translation>“y unit”</translation>
    </message>
    <message>
        <source>punkt %1</source>
        <translation>point %1</translation>
    </message>
    <message>
        <source>«Horisontale støttelinjer»</source>
        <translation>“Horizontal grid lines”</translation>
    </message>
    <message>
        <source>«Vertikale støttelinjer»</source>
        <translation>“Vertical grid lines”</translation>
    </message>
    <message>
        <source>«Hele aksen» for </source>
        <translation>“Whole axis” for </translation>
    </message>
    <message>
        <source>«Plott» for </source>
        <translation>“Plots” for </translation>
    </message>
    <message>
        <source>Uttrykket </source>
        <translation>The expression </translation>
    </message>
    <message>
        <source>Starten av området for </source>
        <translation>The start of the range for </translation>
    </message>
    <message>
        <source>Slutten av området for </source>
        <translation>The end of the range for </translation>
    </message>
    <message>
        <source>«Rad» for </source>
        <translation>“Rad” for </translation>
    </message>
    <message>
        <source>Linjetykkelsen for </source>
        <translation>The line width for </translation>
    </message>
    <message>
        <source>Fargen for </source>
        <translation>The colour for </translation>
    </message>
    <message>
        <source>x for </source>
        <translation>x for </translation>
    </message>
    <message>
        <source>y for </source>
        <translation>y for </translation>
    </message>
    <message>
        <source>Størrelsen for </source>
        <translation>The size for </translation>
    </message>
    <message>
        <source>«Oppgave (av/på)»</source>
        <translation>“Exercise (on/off)”</translation>
    </message>
    <message>
        <source>Synligheten av « y =»</source>
        <translation>The visibility of “ y =”</translation>
    </message>
    <message>
        <source>Synligheten av svarfeltet</source>
        <translation>The visibility of the answer box</translation>
    </message>
    <message>
        <source>Svaret i oppgaven</source>
        <translation>The answer in the exercise</translation>
    </message>
    <message>
        <source>Synligheten av «Tegn»</source>
        <translation>The visibility of “Draw”</translation>
    </message>
    <message>
        <source>Synligheten av «Nye punkter»</source>
        <translation>The visibility of “New points”</translation>
    </message>
    <message>
        <source>Synligheten av merkelappen til punkt 0</source>
        <translation>The visibility of the label of point 0</translation>
    </message>
    <message>
        <source>Synligheten av merkelappen til punkt 1</source>
        <translation>The visibility of the label of point 1</translation>
    </message>
    <message>
        <source>Synligheten av R</source>
        <translation>The visibility of R</translation>
    </message>
    <message>
        <source>Venstre kant av R</source>
        <translation>The left edge of R</translation>
    </message>
    <message>
        <source>Øvre kant av R</source>
        <translation>The top edge of R</translation>
    </message>
    <message>
        <source>Venstre kant av merkelappen til punkt 0</source>
        <translation>The left edge of the label of point 0</translation>
    </message>
    <message>
        <source>Venstre kant av merkelappen til punkt 1</source>
        <translation>The left edge of the label of point 1</translation>
    </message>
    <message>
        <source>Øvre kant av merkelappen til punkt 0</source>
        <translation>The top edge of the label of point 0</translation>
    </message>
    <message>
        <source>Øvre kant av merkelappen til punkt 1</source>
        <translation>The top edge of the label of point 1</translation>
    </message>
    <message>
        <source>Merkelappen til punkt 0</source>
        <translation>The label of point 0</translation>
    </message>
    <message>
        <source>Merkelappen til punkt 1</source>
        <translation>The label of point 1</translation>
    </message>
    <message>
        <source>Linje %1 %2</source>
        <translation>Line %1 %2</translation>
    </message>
    <message>
        <source>Filen er tom.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Filen er for stor til å være en graffil.</source>
        <translation>The file is too large to be a graph file.</translation>
    </message>
    <message>
        <source>Filen inneholder tegn som ikke hører hjemme i en graffil.</source>
        <translation>The file contains characters that do not belong in a graph file.</translation>
    </message>
    <message>
        <source>har et linjeskift midt i.</source>
        <translation>has a line break in the middle.</translation>
    </message>
    <message>
        <source>Filen har %1 linjer, men en graffil har %2.</source>
        <translation>The file has %1 lines, but a graph file has %2.</translation>
    </message>
    <message>
        <source>har en tekst uten avsluttende &quot;.</source>
        <translation>has a text without a closing &quot;.</translation>
    </message>
    <message>
        <source>har tegn etter en tekst i &quot;.</source>
        <translation>has characters after a text in &quot;.</translation>
    </message>
    <message>
        <source>en tekst i &quot;</source>
        <translation>a text in &quot;</translation>
    </message>
    <message>
        <source>: teksten er for lang.</source>
        <translation>: the text is too long.</translation>
    </message>
    <message>
        <source>et heltall fra %1 til %2</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>#TRUE# eller #FALSE#</source>
        <translation>#TRUE# or #FALSE#</translation>
    </message>
    <message>
        <source>et desimaltall</source>
        <translation>a decimal number</translation>
    </message>
    <message>
        <source>et desimaltall av rimelig størrelse</source>
        <translation>a decimal number of reasonable size</translation>
    </message>
    <message>
        <source>har flere felt enn en graffil har.</source>
        <translation>has more fields than a graph file has.</translation>
    </message>
    <message>
        <source>slutter før feltet %1.</source>
        <translation>ends before the field %1.</translation>
    </message>
    <message>
        <source>Linje %1, felt %2 (%3)</source>
        <translation>Line %1, field %2 (%3)</translation>
    </message>
    <message>
        <source>: ventet %1, fant «%2».</source>
        <translation>: expected %1, found “%2”.</translation>
    </message>
    <message>
        <source>Det er ikke skrevet noe filnavn.</source>
        <translation>No file name has been written.</translation>
    </message>
    <message>
        <source>Filen finnes ikke.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Navnet er en mappe, ikke en fil.</source>
        <translation>The name is a folder, not a file.</translation>
    </message>
    <message>
        <source>Filen kan ikke leses. Har du lov til å lese den?</source>
        <translation>The file cannot be read. Are you allowed to read it?</translation>
    </message>
    <message>
        <source>Mappen %1 finnes ikke.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>%1 inneholder tegnet «%2», som ikke kan lagres i en graffil.
Fjern tegnet og lagre på nytt.</source>
        <translation>%1 contains the character “%2”, which cannot be saved in a graph file.
Remove the character and save again.</translation>
    </message>
    <message>
        <source>%1 er for lang til å lagres i en graffil.</source>
        <translation>%1 is too long to be saved in a graph file.</translation>
    </message>
    <message>
        <source>%1 har en verdi som ikke kan lagres: %2.</source>
        <translation>%1 has a value that cannot be saved: %2.</translation>
    </message>
    <message>
        <source>Kan ikke lagre grafen i %1.

%2</source>
        <translation>Cannot save the graph in %1.

%2</translation>
    </message>
    <message>
        <source>Kan ikke åpne %1.

%2</source>
        <translation>Cannot open %1.

%2</translation>
    </message>
    <message>
        <source>Sist brukte</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>Feilnr = </source>
        <translation>Error no. = </translation>
    </message>
    <message>
        <source>Språk</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Fant ingen skriver – lagre utskriften som PDF-fil</source>
        <translation>No printer found – save the printout as a PDF file</translation>
    </message>
    <message>
        <source>Utskrift fra Tavik.pdf</source>
        <translation>Printout from Tavik.pdf</translation>
    </message>
    <message>
        <source>PDF-fil (*.pdf)</source>
        <translation>PDF file (*.pdf)</translation>
    </message>
    <message>
        <source>Utskriften mislyktes. Sjekk skriveren og prøv igjen.</source>
        <translation>Printing failed. Check the printer and try again.</translation>
    </message>
    <message>
        <source>Fant ingen skriver, så utskriften er lagret som PDF-fil:
%1</source>
        <translation>No printer found, so the printout has been saved as a PDF file:
%1</translation>
    </message>
    <message>
        <source>Skjønner ikke...
«%1» må være et tall fra %2 til %3 (centimeter).</source>
        <translation>Invalid input...
“%1” must be a number from %2 to %3 (centimetres).</translation>
    </message>
    <message>
        <source>Skjønner ikke...
«%1» må være et tall større enn 0 og høyst %2 (centimeter).</source>
        <translation>Invalid input...
“%1” must be a number greater than 0 and at most %2 (centimetres).</translation>
    </message>
    <message>
        <source>Skjønner ikke...
Strektykkelsen for «%1» må være et helt tall.</source>
        <translation>Invalid input...
The line width for “%1” must be a whole number.</translation>
    </message>
    <message>
        <source>Diagrammet får ikke plass på arket i bredden.
Gjør «Fra venstre» eller «Diagrambredde» mindre%1 (avstanden fra kanten må være minst %2 cm).</source>
        <translation>The chart is too wide for the sheet.
Make “From left” or “Chart width” smaller%1 (the distance from the edge must be at least %2 cm).</translation>
    </message>
    <message>
        <source>, eller velg «Liggende»</source>
        <translation>, or choose “Landscape”</translation>
    </message>
    <message>
        <source>Diagrammet får ikke plass på arket i høyden.
Gjør «Fra toppen» eller «Diagramhøyde» mindre%1 (avstanden fra kanten må være minst %2 cm).</source>
        <translation>The chart is too tall for the sheet.
Make “From top” or “Chart height” smaller%1 (the distance from the edge must be at least %2 cm).</translation>
    </message>
    <message>
        <source>, eller velg «Stående»</source>
        <translation>, or choose “Portrait”</translation>
    </message>
    <message>
        <source>Fra toppen</source>
        <translation>From top</translation>
    </message>
    <message>
        <source>Fra venstre</source>
        <translation>From left</translation>
    </message>
    <message>
        <source>Diagramhøyde</source>
        <translation>Chart height</translation>
    </message>
    <message>
        <source>Diagrambredde</source>
        <translation>Chart width</translation>
    </message>
    <message>
        <source>1. akse</source>
        <translation>1st axis</translation>
    </message>
    <message>
        <source>2. akse</source>
        <translation>2nd axis</translation>
    </message>
    <message>
        <source>Horisontale støttelinjer</source>
        <translation>Horizontal grid lines</translation>
    </message>
    <message>
        <source>Vertikale støttelinjer</source>
        <translation>Vertical grid lines</translation>
    </message>
    <message>
        <source>Kan ikke skrive ut: %1-aksen må gå fra et mindre til et større tall. Rett det opp under Aksene.</source>
        <translation>Cannot print: the %1 axis must go from a smaller to a larger number. Correct it under Axes.</translation>
    </message>
    <message>
        <source>Kan ikke skrive ut: enheten på %1-aksen må være større enn 0 og ikke så liten at aksen får over %2 merker. Rett det opp under Aksene.</source>
        <translation>Cannot print: the unit of the %1 axis must be greater than 0 and not so small that the axis gets over %2 marks. Correct it under Axes.</translation>
    </message>
    <message>
        <source>Tavik versjon 0.97 (m/forbedret utskriftsrutine for fargeskriver)</source>
        <translation>Tavik version 0.97 (with improved printing routine for colour printers)</translation>
    </message>
    <message>
        <source>Nye punkter</source>
        <translation>New points</translation>
    </message>
    <message>
        <source>Fil</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Avslutt</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Innstillinger</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Aksene</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>Tilbakestill alt</source>
        <translation>Reset all</translation>
    </message>
    <message>
        <source>Rask zoom (av/på)</source>
        <translation>Quick zoom (on/off)</translation>
    </message>
    <message>
        <source>Etiketter (av/på)</source>
        <translation>Labels (on/off)</translation>
    </message>
    <message>
        <source>Oppgave (av/på)</source>
        <translation>Exercise (on/off)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Funkjson</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Punkter</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Hjelpemidler</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Lommeregner&apos;n</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Fant ingen lommeregner som kunne startes på denne maskinen.</source>
        <translation>Found no calculator that could be started on this machine.</translation>
    </message>
    <message>
        <source>Oppgi grafen som skal analyseres: --analyse FIL.</source>
        <translation>Name the graph to analyse: --analyse FILE.</translation>
    </message>
    <message>
        <source>Antall desimaler må være et helt tall fra 0 til 10, ikke «%1».</source>
        <translation>The number of decimals must be a whole number from 0 to 10, not “%1”.</translation>
    </message>
    <message>
        <source>Spesielle punkter</source>
        <translation>Special points</translation>
    </message>
    <message>
        <source>Verditabell</source>
        <translation>Table of values</translation>
    </message>
    <message>
        <source>Koordinater (av/på)</source>
        <translation>Coordinates (on/off)</translation>
    </message>
    <message>
        <source>Desimaler</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>Vis på grafen</source>
        <translation>Show on the graph</translation>
    </message>
    <message>
        <source>Kopier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Steget kan ikke være 0.</source>
        <translation>The step cannot be 0.</translation>
    </message>
    <message>
        <source>Steget må ha samme fortegn som Til − Fra.</source>
        <translation>The step must have the same sign as To − From.</translation>
    </message>
    <message>
        <source>Steget gir mer enn %1 rader.</source>
        <translation>The step gives more than %1 rows.</translation>
    </message>
    <message>
        <source>Fra</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Til</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Steg</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Fra, Til og Steg må være tall.</source>
        <translation>From, To and Step must be numbers.</translation>
    </message>
    <message>
        <source>fil</source>
        <translation>file</translation>
    </message>
    <message>
        <source>[fil]</source>
        <translation>[file]</translation>
    </message>
    <message>
        <source>Skriver de spesielle punktene til grafene i filen.</source>
        <translation>Writes the special points of the graphs in the file.</translation>
    </message>
    <message>
        <source>Antall desimaler (0–10) for --analyse.</source>
        <translation>Number of decimals (0–10) for --analyse.</translation>
    </message>
    <message>
        <source>antall</source>
        <translation>number</translation>
    </message>
    <message>
        <source>Kopier grafen</source>
        <translation>Copy graph</translation>
    </message>
    <message>
        <source>Eksporter grafen…</source>
        <translation>Export graph…</translation>
    </message>
    <message>
        <source>Lagrer bildet av grafen i filen UT (.png, .svg eller .pdf) uten å vise vinduet.</source>
        <translation>Saves the picture of the graph in the file OUT (.png, .svg or .pdf) without showing the window.</translation>
    </message>
    <message>
        <source>UT</source>
        <translation>OUT</translation>
    </message>
    <message>
        <source>BxH</source>
        <translation>WxH</translation>
    </message>
    <message>
        <source>Oppløsningen til PNG-bilder i punkter per tomme (300 om ikke valgt).</source>
        <translation>The resolution of PNG images in dots per inch (300 if not given).</translation>
    </message>
    <message>
        <source>--size og --dpi hører til --export.</source>
        <translation>--size and --dpi go with --export.</translation>
    </message>
    <message>
        <source>Skriv navnet på én grafil (.tvk) etter --export %1.</source>
        <translation>Write the name of one graph file (.tvk) after --export %1.</translation>
    </message>
    <message>
        <source>Skjønner ikke størrelsen «%1»: skriv bredde x høyde i centimeter, for eksempel 16x11,3.</source>
        <translation>Invalid size “%1”: write width x height in centimetres, for example 16x11,3.</translation>
    </message>
    <message>
        <source>Eksporter grafen</source>
        <translation>Export graph</translation>
    </message>
    <message>
        <source>PNG-bilde (.png)</source>
        <translation>PNG image (.png)</translation>
    </message>
    <message>
        <source>SVG-tegning (.svg)</source>
        <translation>SVG drawing (.svg)</translation>
    </message>
    <message>
        <source>PDF-dokument (.pdf)</source>
        <translation>PDF document (.pdf)</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Oppløsning:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>punkter per tomme</source>
        <translation>dots per inch</translation>
    </message>
    <message>
        <source>Velg…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>Fil:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Eksporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Velg filen grafen skal lagres i.</source>
        <translation>Choose the file to save the graph in.</translation>
    </message>
    <message>
        <source>Bildet blir for stort: %1 × %2 punkter. Velg en mindre størrelse eller oppløsning.</source>
        <translation>The picture would be too large: %1 × %2 pixels. Choose a smaller size or resolution.</translation>
    </message>
    <message>
        <source>Ukjent filtype for «%1»: filnavnet må slutte på .png, .svg eller .pdf.</source>
        <translation>Unknown file type for “%1”: the file name must end in .png, .svg or .pdf.</translation>
    </message>
    <message>
        <source>Bredden og høyden må være tall større enn 0 og høyst %1 (centimeter).</source>
        <translation>The width and the height must be numbers greater than 0 and at most %1 (centimetres).</translation>
    </message>
    <message>
        <source>Oppløsningen må være et helt tall fra %1 til %2 (punkter per tomme).</source>
        <translation>The resolution must be a whole number from %1 to %2 (dots per inch).</translation>
    </message>
    <message>
        <source>Bildet kunne ikke lages.</source>
        <translation>The picture could not be made.</translation>
    </message>
    <message>
        <source>Regresjon…</source>
        <translation>Regression…</translation>
    </message>
    <message>
        <source>Tangent…</source>
        <translation>Tangent…</translation>
    </message>
    <message>
        <source>Tegn som %1</source>
        <translation>Draw as %1</translation>
    </message>
    <message>
        <source>For få punkter: andregradsmodellen trenger minst tre punkter der både x og y er tall.</source>
        <translation>Too few points: the quadratic model needs at least three points where both x and y are numbers.</translation>
    </message>
    <message>
        <source>For få punkter: modellen trenger minst to punkter der både x og y er tall.</source>
        <translation>Too few points: the model needs at least two points where both x and y are numbers.</translation>
    </message>
    <message>
        <source>Andregradsmodellen trenger punkter med minst tre ulike x-verdier.</source>
        <translation>The quadratic model needs points with at least three different x values.</translation>
    </message>
    <message>
        <source>Alle punktene har samme x-verdi, så ingen modell kan tilpasses.</source>
        <translation>All the points have the same x value, so no model can be fitted.</translation>
    </message>
    <message>
        <source>Denne modellen bruker logaritmen til y, så alle y-verdiene må være større enn 0.</source>
        <translation>This model uses the logarithm of y, so all the y values must be greater than 0.</translation>
    </message>
    <message>
        <source>Potensmodellen bruker logaritmen til x, så alle x-verdiene må være større enn 0.</source>
        <translation>The power model uses the logarithm of x, so all the x values must be greater than 0.</translation>
    </message>
    <message>
        <source>Tallene i modellen blir for store til å regnes ut.</source>
        <translation>The numbers in the model get too large to work out.</translation>
    </message>
    <message>
        <source>%1 har ingen verdi i x = %2, så den har ingen tangent der.</source>
        <translation>%1 has no value at x = %2, so it has no tangent there.</translation>
    </message>
    <message>
        <source>%1 har ikke verdier på begge sider av x = %2, så den har ingen tangent der.</source>
        <translation>%1 does not have values on both sides of x = %2, so it has no tangent there.</translation>
    </message>
    <message>
        <source>%1 har en pol i x = %2, så den har ingen tangent der.</source>
        <translation>%1 has a pole at x = %2, so it has no tangent there.</translation>
    </message>
    <message>
        <source>%1 har et sprang i x = %2, så den har ingen tangent der.</source>
        <translation>%1 has a jump at x = %2, so it has no tangent there.</translation>
    </message>
    <message>
        <source>%1 har et knekkpunkt i x = %2: stigningen er ulik på hver side, så den har ingen tangent der.</source>
        <translation>%1 has a corner at x = %2: the slope differs from one side to the other, so it has no tangent there.</translation>
    </message>
    <message>
        <source>Stigningen til %1 i x = %2 kan ikke bestemmes nøyaktig nok fra verdiene, så tangenten tegnes ikke.</source>
        <translation>The slope of %1 at x = %2 cannot be determined accurately enough from the values, so the tangent is not drawn.</translation>
    </message>
    <message>
        <source>Tallene i tangenten til %1 i x = %2 blir for store til å regnes ut.</source>
        <translation>The numbers in the tangent to %1 at x = %2 get too large to work out.</translation>
    </message>
    <message>
        <source>Lineær</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Andregrad</source>
        <translation>Quadratic</translation>
    </message>
    <message>
        <source>Eksponentiell</source>
        <translation>Exponential</translation>
    </message>
    <message>
        <source>Potens</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Regresjon</source>
        <translation>Regression</translation>
    </message>
    <message>
        <source>y = %1
R² = %2
Punkter: %3</source>
        <translation>y = %1
R² = %2
Points: %3</translation>
    </message>
    <message>
        <source>y = %1
Stigningstall: %2</source>
        <translation>y = %1
Slope: %2</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>%1 er tom: skriv inn et funksjonsuttrykk for den først.</source>
        <translation>%1 is empty: enter a function expression for it first.</translation>
    </message>
    <message>
        <source>Skriv x-verdien som et tall, for eksempel 1,5.</source>
        <translation>Write the x value as a number, for example 1,5.</translation>
    </message>
    <message>
        <source>graf</source>
        <translation>graph</translation>
    </message>
    <message>
        <source>gange skrives med *, som i 2*x</source>
        <translation>multiply with *, as in 2*x</translation>
    </message>
    <message>
        <source>potenser skrives med ^, som i x^2</source>
        <translation>write powers with ^, as in x^2</translation>
    </message>
    <message>
        <source>÷ er fortegnet, som i ÷x; del med /, som i 6/2</source>
        <translation>÷ is the negative sign, as in ÷x; divide with /, as in 6/2</translation>
    </message>
    <message>
        <source>del med /, som i 6/2</source>
        <translation>divide with /, as in 6/2</translation>
    </message>
    <message>
        <source>fortegnet skrives ÷, som i ÷x</source>
        <translation>write the negative sign as ÷, as in ÷x</translation>
    </message>
    <message>
        <source>skriv - for minus og ÷ for fortegnet</source>
        <translation>write - for minus and ÷ for the negative sign</translation>
    </message>
    <message>
        <source>den eneste variabelen er x</source>
        <translation>the only variable is x</translation>
    </message>
    <message>
        <source>funksjonene er sin, cos, tan, asin, acos, atan, exp, log, sqr og abs</source>
        <translation>the functions are sin, cos, tan, asin, acos, atan, exp, log, sqr and abs</translation>
    </message>
    <message>
        <source>kvadratroten skrives sqr(x)</source>
        <translation>write the square root as sqr(x)</translation>
    </message>
    <message>
        <source>π skrives pi</source>
        <translation>write π as pi</translation>
    </message>
    <message>
        <source>skriv bare uttrykket, uten «=»</source>
        <translation>write only the expression, without “=”</translation>
    </message>
    <message>
        <source>ved tegn %1: «%2» – %3</source>
        <translation>at character %1: “%2” – %3</translation>
    </message>
    <message>
        <source>ved tegn %1: «%2»</source>
        <translation>at character %1: “%2”</translation>
    </message>
    <message>
        <source>Tavik %1

Tavik er fri programvare under GNU General Public License, versjon 3 eller nyere (GPL-3.0-or-later).
Programmet leveres uten noen form for garanti.

Kjører med Qt %2.</source>
        <translation>Tavik %1

Tavik is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).
It comes with absolutely no warranty.

Running on Qt %2.</translation>
    </message>
    <message>
        <source>beregner …</source>
        <translation>calculating …</translation>
    </message>
    <message>
        <source>Ga opp de spesielle punktene til %1: uttrykket krever for mye regning.</source>
        <translation>Gave up the special points of %1: the expression takes too much calculation.</translation>
    </message>
    <message>
        <source>Tabellen krever for mye regning med så lange uttrykk. Velg et større steg.</source>
        <translation>The table takes too much calculation with expressions this long. Choose a larger step.</translation>
    </message>
    <message>
        <source>--%1 er gitt mer enn én gang.</source>
        <translation>--%1 is given more than once.</translation>
    </message>
    <message>
        <source>--export og --analyse kan ikke brukes sammen.</source>
        <translation>--export and --analyse cannot be used together.</translation>
    </message>
    <message>
        <source>--decimals hører til --analyse: --analyse FIL --decimals N.</source>
        <translation>--decimals belongs to --analyse: --analyse FILE --decimals N.</translation>
    </message>
    <message>
        <source>--analyse tar bare én fil; «%1» er til overs.</source>
        <translation>--analyse takes only one file; “%1” is left over.</translation>
    </message>
    <message>
        <source>Bildet kan ikke skrives over grafen det lages av: %1.</source>
        <translation>The picture cannot be written over the graph it is made from: %1.</translation>
    </message>
    <message>
        <source>Kan ikke skrive til %1: navnet er en mappe, ikke en fil.</source>
        <translation>Cannot write to %1: the name is a folder, not a file.</translation>
    </message>
    <message>
        <source>Kan ikke skrive til %1: %2</source>
        <translation>Cannot write to %1: %2</translation>
    </message>
    <message>
        <source>Kan ikke skrive til filen
%1
%2</source>
        <translation>Cannot write to the file
%1
%2</translation>
    </message>
    <message>
        <source>Filen er lagret som UTF-8, og tegnet «%1» kan ikke stå i en graffil.</source>
        <translation>The file is saved as UTF-8, and the character “%1” cannot stand in a graph file.</translation>
    </message>
    <message>
        <source>Kan ikke regne ut en funksjon i %1: %2</source>
        <translation>Cannot work out a function in %1: %2</translation>
    </message>
    <message>
        <source>Grafen er åpnet, men Tavik kan ikke regne ut alle funksjonene i den. Teksten er beholdt, så du kan rette den i funksjonsvinduet.

%1</source>
        <translation>The graph is open, but Tavik cannot work out every function in it. The text is kept, so you can correct it in the function window.

%1</translation>
    </message>
    <message>
        <source>Navnet går i ring: det er en løkke av symbolske lenker.</source>
        <translation>The name goes round in a circle: it is a loop of symbolic links.</translation>
    </message>
    <message>
        <source>Navnet er for langt.</source>
        <translation>The name is too long.</translation>
    </message>
    <message>
        <source>En del av navnet er ikke en mappe.</source>
        <translation>A part of the name is not a folder.</translation>
    </message>
    <message>
        <source>Filen kunne ikke leses ferdig (%1).</source>
        <translation>The file could not be read to the end (%1).</translation>
    </message>
    <message>
        <source>Disken har ikke plass til flere filer (alle filplassene er brukt).</source>
        <translation>The disk has no room for more files (every file entry is in use).</translation>
    </message>
    <message>
        <source>Disken er full.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Du har brukt opp plassen du har fått på disken.</source>
        <translation>You have used up the space you have been given on the disk.</translation>
    </message>
    <message>
        <source>Filen blir for stor for disken.</source>
        <translation>The file would be too large for the disk.</translation>
    </message>
    <message>
        <source>Disken er skrivebeskyttet: den kan bare leses.</source>
        <translation>The disk is write-protected: it can only be read.</translation>
    </message>
    <message>
        <source>Du har ikke lov til å skrive i mappen %1.</source>
        <translation>You are not allowed to write in the folder %1.</translation>
    </message>
    <message>
        <source>Disken meldte en feil under skrivingen.</source>
        <translation>The disk reported an error while writing.</translation>
    </message>
    <message>
        <source>Filen kunne ikke skrives (%1).</source>
        <translation>The file could not be written (%1).</translation>
    </message>
    <message>
        <source>Navnet er ikke en vanlig fil, men en enhet, en FIFO eller en sokkel.</source>
        <translation>The name is not an ordinary file but a device, a FIFO or a socket.</translation>
    </message>
    <message>
        <source>Filen er skrivebeskyttet.</source>
        <translation>The file is write-protected.</translation>
    </message>
    <message>
        <source>Tavik: innstillingene i %1 blir ikke brukt: %2 Tavik starter med standardvalgene.</source>
        <translation>Tavik: the settings in %1 are not used: %2 Tavik starts with the default choices.</translation>
    </message>
    <message>
        <source>Filen er for stor til å være en innstillingsfil.</source>
        <translation>The file is too large to be a settings file.</translation>
    </message>
    <message>
        <source>Innstillingene kunne ikke lagres i %1.
%2</source>
        <translation>The settings could not be saved in %1.
%2</translation>
    </message>
    <message>
        <source>Den gamle filen er urørt.</source>
        <translation>The old file is untouched.</translation>
    </message>
    <message>
        <source>Utskriften kunne ikke lages som PDF-fil.</source>
        <translation>The printout could not be made as a PDF file.</translation>
    </message>
    <message>
        <source>Filen er lagret som UTF-8 med tegn som ikke kan lagres entydig i en graffil.</source>
        <translation>The file is saved as UTF-8 with characters a graph file cannot keep unambiguously.</translation>
    </message>
    <message>
        <source>Om Tavik</source>
        <translation>About Tavik</translation>
    </message>
    <message>
        <source>skriv det funksjonen skal virke på, som i sin(x)</source>
        <translation>write what the function works on, as in sin(x)</translation>
    </message>
    <message>
        <source>skriving av svaret</source>
        <translation>typing the answer</translation>
    </message>
    <message>
        <source>Filen «%1» finnes. Vil du erstatte den?</source>
        <translation>The file “%1” exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Erstatt</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Lagre som…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Tavik ble avsluttet uten at arbeidet ble lagret. Vil du hente det tilbake?</source>
        <translation>Tavik closed before your work was saved. Do you want to restore it?</translation>
    </message>
    <message>
        <source>Hent tilbake</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Forkast</source>
        <translation>Throw away</translation>
    </message>
    <message>
        <source>Uten navn</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Vil du lagre endringene i «%1»?</source>
        <translation>Do you want to save the changes to “%1”?</translation>
    </message>
    <message>
        <source>Ikke lagre</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>endring av aksene</source>
        <translation>axis change</translation>
    </message>
    <message>
        <source>tegning av funksjonene</source>
        <translation>drawing the functions</translation>
    </message>
    <message>
        <source>tegning av %1(x)</source>
        <translation>drawing %1(x)</translation>
    </message>
    <message>
        <source>tegning av punktene</source>
        <translation>drawing the points</translation>
    </message>
    <message>
        <source>oppgaven</source>
        <translation>exercise</translation>
    </message>
    <message>
        <source>etikettene</source>
        <translation>labels</translation>
    </message>
    <message>
        <source>Rediger</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Angre</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Gjør om</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Angre %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>Gjør om %1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>Rask zoom er slått på. Angre er Alt+Backspace.</source>
        <translation>Quick zoom is now on. Undo is Alt+Backspace.</translation>
    </message>
    <message>
        <source>Rask zoom er slått av. Angre er Alt+Backspace.</source>
        <translation>Quick zoom is now off. Undo is Alt+Backspace.</translation>
    </message>
    <message>
        <source>--%1 må være et tall, som 2,5 eller 2.5, ikke «%2».</source>
        <translation>--%1 must be a number, such as 2.5 or 2,5, not “%2”.</translation>
    </message>
    <message>
        <source>Integral…</source>
        <translation>Integral…</translation>
    </message>
    <message>
        <source>mellom %1 og %2</source>
        <translation>between %1 and %2</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>Integral av</source>
        <translation>Integral of</translation>
    </message>
    <message>
        <source>Skriv grensene a og b som tall, for eksempel 0 og 2,5.</source>
        <translation>Type the limits a and b as numbers, for example 0 and 2.5.</translation>
    </message>
    <message>
        <source>Arealet mellom %1 og %2 fra x = %3 til x = %4 er %5.</source>
        <translation>The area between %1 and %2 from x = %3 to x = %4 is %5.</translation>
    </message>
    <message>
        <source>Integralet av %1 fra %2 til %3 er %4.</source>
        <translation>The integral of %1 from %2 to %3 is %4.</translation>
    </message>
    <message>
        <source>Anslått feil: %1</source>
        <translation>Estimated error: %1</translation>
    </message>
    <message>
        <source>Skriv et tall k for å finne der funksjonene har verdien k.</source>
        <translation>Type a number k to find where the functions take the value k.</translation>
    </message>
    <message>
        <source>%1 og %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 har ingen verdi i x = %2, så integralet fra %3 til %4 kan ikke regnes ut.</source>
        <translation>%1 has no value at x = %2, so the integral from %3 to %4 cannot be worked out.</translation>
    </message>
    <message>
        <source>%1 har en pol ved x = %2, så integralet fra %3 til %4 finnes ikke.</source>
        <translation>%1 has a pole at x = %2, so the integral from %3 to %4 does not exist.</translation>
    </message>
    <message>
        <source>Tar med løsningene av f(x) = K for --analyse.</source>
        <translation>Includes the solutions of f(x) = K for --analyse.</translation>
    </message>
    <message>
        <source>Nedre grense A for integralene i --analyse.</source>
        <translation>Lower limit A of the integrals in --analyse.</translation>
    </message>
    <message>
        <source>Øvre grense B for integralene i --analyse.</source>
        <translation>Upper limit B of the integrals in --analyse.</translation>
    </message>
    <message>
        <source>--equals, --from og --to hører til --analyse: --analyse FIL --from A --to B.</source>
        <translation>--equals, --from and --to belong to --analyse: --analyse FILE --from A --to B.</translation>
    </message>
    <message>
        <source>--from og --to brukes sammen: --from A --to B.</source>
        <translation>--from and --to go together: --from A --to B.</translation>
    </message>
    <message>
        <source>Derivert…</source>
        <translation>Derivative…</translation>
    </message>
    <message>
        <source>Derivert</source>
        <translation>Derivative</translation>
    </message>
    <message>
        <source>%1 kan ikke deriveres med reglene Tavik kjenner, for eksempel en potens av et negativt tall med x i eksponenten.</source>
        <translation>%1 cannot be differentiated by the rules Tavik knows, such as a power of a negative number with x in the exponent.</translation>
    </message>
    <message>
        <source>Den deriverte av %1 blir for lang til å skrives inn i en funksjon.</source>
        <translation>The derivative of %1 is too long to be written into a function.</translation>
    </message>
    <message>
        <source>%1 uttrykk</source>
        <translation>%1 expression</translation>
    </message>
    <message>
        <source>%1 fra x</source>
        <translation>%1 from x</translation>
    </message>
    <message>
        <source>%1 til x</source>
        <translation>%1 to x</translation>
    </message>
    <message>
        <source>Tykkelse og farge for %1</source>
        <translation>Width and colour of %1</translation>
    </message>
    <message>
        <source>%1 plott</source>
        <translation>%1 samples</translation>
    </message>
    <message>
        <source>x for punkt %1</source>
        <translation>x of point %1</translation>
    </message>
    <message>
        <source>y for punkt %1</source>
        <translation>y of point %1</translation>
    </message>
    <message>
        <source>Merke for punkt %1</source>
        <translation>Marker of point %1</translation>
    </message>
    <message>
        <source>Diagrambredde i cm</source>
        <translation>Diagram width in cm</translation>
    </message>
    <message>
        <source>Diagramhøyde i cm</source>
        <translation>Diagram height in cm</translation>
    </message>
    <message>
        <source>Oppløsning i punkter per tomme</source>
        <translation>Resolution in dots per inch</translation>
    </message>
    <message>
        <source>Filnavn</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Farge for %1</source>
        <translation>Colour of %1</translation>
    </message>
    <message>
        <source>Strektykkelse for %1</source>
        <translation>Line width of %1</translation>
    </message>
    <message>
        <source>Navn på 1. akse</source>
        <translation>Name of the 1st axis</translation>
    </message>
    <message>
        <source>Navn på 2. akse</source>
        <translation>Name of the 2nd axis</translation>
    </message>
    <message>
        <source>Mellomrom virker som et klikk med venstre museknapp, pil opp eller ned som et klikk med høyre.</source>
        <translation>Space acts as a left click, the up or down arrow as a right click.</translation>
    </message>
    <message>
        <source>x fra %1 til %2, y fra %3 til %4.</source>
        <translation>x from %1 to %2, y from %3 to %4.</translation>
    </message>
    <message>
        <source>Ingen funksjoner er tegnet.</source>
        <translation>No functions are drawn.</translation>
    </message>
    <message>
        <source>Grafen</source>
        <translation>The graph</translation>
    </message>
    <message>
        <source>zoom</source>
        <translation>zoom</translation>
    </message>
    <message>
        <source>nullpunkt</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>toppunkt</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>bunnpunkt</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>skjæringspunkt</source>
        <translation>intersection</translation>
    </message>
    <message>
        <source>vendepunkt</source>
        <translation>inflection point</translation>
    </message>
    <message>
        <source>Glatte kurver</source>
        <translation>Smooth curves</translation>
    </message>
    <message>
        <source>Diagrammets bredde x høyde i centimeter, for eksempel 12x8 (16x11,3 om ikke valgt).</source>
        <translation>The chart&apos;s width x height in centimetres, for example 12x8 (16x11,3 if not given).</translation>
    </message>
    <message>
        <source>Noen av punktene ligger utenfor det som vises av grafen. Vil du tilpasse visningen så alle punktene vises?</source>
        <translation>Some of the points lie outside the part of the graph shown. Fit the view so that every point shows?</translation>
    </message>
    <message>
        <source>Tilpass visningen</source>
        <translation>Fit the view</translation>
    </message>
    <message>
        <source>Behold visningen</source>
        <translation>Keep the view</translation>
    </message>
    <message>
        <source>Lik skala på aksene</source>
        <translation>Equal scale on the axes</translation>
    </message>
    <message>
        <source>Det er ingen punkter eller kurver å tilpasse visningen til.</source>
        <translation>There are no points or curves to fit the view to.</translation>
    </message>
    <message>
        <source>flytting av visningen</source>
        <translation>moving the view</translation>
    </message>
    <message>
        <source>tilbake til startvisningen</source>
        <translation>return to the start view</translation>
    </message>
    <message>
        <source>løsning</source>
        <translation>solution</translation>
    </message>
    <message>
        <source>tynn</source>
        <translation>thin</translation>
    </message>
    <message>
        <source>middels</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>tykk</source>
        <translation>thick</translation>
    </message>
    <message>
        <source>tykkelse %1</source>
        <translation>width %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>svært liten</source>
        <translation>very small</translation>
    </message>
    <message>
        <source>liten</source>
        <translation>small</translation>
    </message>
    <message>
        <source>middels stor</source>
        <translation>medium-sized</translation>
    </message>
    <message>
        <source>stor</source>
        <translation>large</translation>
    </message>
    <message>
        <source>svært stor</source>
        <translation>very large</translation>
    </message>
    <message>
        <source>%1 %2 prikk</source>
        <translation>%1 %2 dot</translation>
    </message>
    <message>
        <source>svart</source>
        <translation>black</translation>
    </message>
    <message>
        <source>hvit</source>
        <translation>white</translation>
    </message>
    <message>
        <source>grå</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>rød</source>
        <translation>red</translation>
    </message>
    <message>
        <source>grønn</source>
        <translation>green</translation>
    </message>
    <message>
        <source>blå</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>oransje</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>gul</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>brun</source>
        <translation>brown</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>beige</translation>
    </message>
    <message>
        <source>lilla</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
