<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="nb">
<context>
    <name>Tavik</name>
    <message>
        <source>Tavik tegner grafer til funksjoner og punkter.</source>
        <translation>Tavik teiknar grafar til funksjonar og punkt.</translation>
    </message>
    <message>
        <source>Grafen (.tvk) som skal åpnes.</source>
        <translation>Grafen (.tvk) som skal opnast.</translation>
    </message>
    <message>
        <source>Bare én fil kan åpnes om gangen.</source>
        <translation>Berre éi fil kan opnast om gongen.</translation>
    </message>
    <message>
        <source>Aksevalget</source>
        <translation>Aksevalet</translation>
    </message>
    <message>
        <source>Skriv inn verdier for aksene</source>
        <translation>Skriv inn verdiar for aksane</translation>
    </message>
    <message>
        <source>Horisontale støttelinjer </source>
        <translation>Horisontale støttelinjer </translation>
    </message>
    <message>
        <source>Vertikale støttelinjer </source>
        <translation>Vertikale støttelinjer </translation>
    </message>
    <message>
        <source>Glem det</source>
        <translation>Gløym det</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fra x</source>
        <translation>Frå x</translation>
    </message>
    <message>
        <source>Til x</source>
        <translation>Til x</translation>
    </message>
    <message>
        <source>Fra y</source>
        <translation>Frå y</translation>
    </message>
    <message>
        <source>Til y</source>
        <translation>Til y</translation>
    </message>
    <message>
        <source>x-enhet</source>
        <translation>x-eining</translation>
    </message>
    <message>
        <source>y-enhet</source>
        <translation>y-eining</translation>
    </message>
    <message>
        <source>x-fontstørrelse</source>
        <translation>x-skriftstorleik</translation>
    </message>
    <message>
        <source>y-fontstørrelse</source>
        <translation>y-skriftstorleik</translation>
    </message>
    <message>
        <source>Skjønner ikke...</source>
        <translation>Skjønar ikkje...</translation>
    </message>
    <message>
        <source>Fra x og til x må være to forskjellige tall.</source>
        <translation>Frå x og til x må vere to ulike tal.</translation>
    </message>
    <message>
        <source>Fra y og til y må være to forskjellige tall.</source>
        <translation>Frå y og til y må vere to ulike tal.</translation>
    </message>
    <message>
        <source>Skriv inn funksjonsuttrykk:</source>
        <translation>Skriv inn funksjonsuttrykk:</translation>
    </message>
    <message>
        <source>Tegn</source>
        <translation>Teikn</translation>
    </message>
    <message>
        <source>Hele aksen</source>
        <translation>Heile aksen</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source> Tykkelse/farge:</source>
        <translation> Tjukkleik/farge:</translation>
    </message>
    <message>
        <source>Tykkelse/farge:</source>
        <translation>Tjukkleik/farge:</translation>
    </message>
    <message>
        <source>Plott:</source>
        <translation>Plott:</translation>
    </message>
    <message>
        <source>Skjønner ikke x-området til %1: fra og til må være tall.</source>
        <translation>Skjønar ikkje x-området til %1: frå og til må vere tal.</translation>
    </message>
    <message>
        <source>Fra og til er like for %1, så det er ingenting å tegne.</source>
        <translation>Frå og til er like for %1, så det er ingenting å teikne.</translation>
    </message>
    <message>
        <source>Filnavn:</source>
        <translation>Filnamn:</translation>
    </message>
    <message>
        <source>Avbryt</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Mappen %1 kan ikke åpnes.</source>
        <translation>Mappa %1 kan ikkje opnast.</translation>
    </message>
    <message>
        <source>Åpne</source>
        <translation>Opne</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Lagre som</source>
        <translation>Lagre som</translation>
    </message>
    <message>
        <source>Lagre</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Skriv ut</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Plassering og diagrammstørrelse</source>
        <translation>Plassering og diagramstorleik</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Fra toppen:</source>
        <translation>Frå toppen:</translation>
    </message>
    <message>
        <source>Fra venstre:</source>
        <translation>Frå venstre:</translation>
    </message>
    <message>
        <source>Diagramhøyde:</source>
        <translation>Diagramhøgd:</translation>
    </message>
    <message>
        <source>Diagrambredde:</source>
        <translation>Diagrambreidd:</translation>
    </message>
    <message>
        <source>Diagramoverskrift:</source>
        <translation>Diagramoverskrift:</translation>
    </message>
    <message>
        <source>Papirorientering</source>
        <translation>Papirretning</translation>
    </message>
    <message>
        <source>Stående</source>
        <translation>Ståande</translation>
    </message>
    <message>
        <source>Liggende</source>
        <translation>Liggjande</translation>
    </message>
    <message>
        <source>Farger</source>
        <translation>Fargar</translation>
    </message>
    <message>
        <source>Strektykkelse, farge og stil</source>
        <translation>Strektjukkleik, farge og stil</translation>
    </message>
    <message>
        <source>1. akse:</source>
        <translation>1. akse:</translation>
    </message>
    <message>
        <source>2. akse:</source>
        <translation>2. akse:</translation>
    </message>
    <message>
        <source>Horisontale støttelinjer:</source>
        <translation>Horisontale støttelinjer:</translation>
    </message>
    <message>
        <source>Vertikale støttelinjer:</source>
        <translation>Vertikale støttelinjer:</translation>
    </message>
    <message>
        <source>Bakgrunnsfarge:</source>
        <translation>Bakgrunnsfarge:</translation>
    </message>
    <message>
        <source>Utskrift fra &apos;Tavik&apos;</source>
        <translation>Utskrift frå &apos;Tavik&apos;</translation>
    </message>
    <message>
        <source>Skriv inn punktverdier:</source>
        <translation>Skriv inn punktverdiar:</translation>
    </message>
    <message>
        <source>Sett alle lik første punkt</source>
        <translation>Set alle lik første punkt</translation>
    </message>
    <message>
        <source>Puss ut</source>
        <translation>Puss ut</translation>
    </message>
    <message>
        <source>Punkt nr. %1 kan ikke tegnes: «%2» er ikke et tall.
Skriv tall med desimalkomma, for eksempel 2,5.</source>
        <translation>Punkt nr. %1 kan ikkje teiknast: «%2» er ikkje eit tal.
Skriv tal med desimalkomma, til dømes 2,5.</translation>
    </message>
    <message>
        <source>Det ble ikke to punkter med ulik x-verdi i dette utsnittet.
Gjør x-området større eller x-enheten mindre under Aksene, og trykk Nye punkter igjen.</source>
        <translation>Det vart ikkje to punkt med ulik x-verdi i dette utsnittet.
Gjer x-området større eller x-eininga mindre under Aksane, og trykk Nye punkt igjen.</translation>
    </message>
    <message>
        <source>Se på parantesbruken i </source>
        <translation>Sjå på parentesbruken i </translation>
    </message>
    <message>
        <source>Forstår ikke uttrykket i</source>
        <translation>Forstår ikkje uttrykket i</translation>
    </message>
    <message>
        <source>Savner tall i </source>
        <translation>Saknar tal i </translation>
    </message>
    <message>
        <source>Savner regnetegn i </source>
        <translation>Saknar reikneteikn i </translation>
    </message>
    <message>
        <source>Trøbbel med fortegn (÷) i </source>
        <translation>Trøbbel med forteikn (÷) i </translation>
    </message>
    <message>
        <source>Skjønner ikke kommabruken i </source>
        <translation>Skjønar ikkje kommabruken i </translation>
    </message>
    <message>
        <source>Negativt radikand i </source>
        <translation>Negativ radikand i </translation>
    </message>
    <message>
        <source>Deling med null i </source>
        <translation>Deling med null i </translation>
    </message>
    <message>
        <source>Trøbbel med potensen i </source>
        <translation>Trøbbel med potensen i </translation>
    </message>
    <message>
        <source>Logaritmeproblem i </source>
        <translation>Logaritmeproblem i </translation>
    </message>
    <message>
        <source>Problem med arcussinus i </source>
        <translation>Problem med arcussinus i </translation>
    </message>
    <message>
        <source>Problem med arcuscosinus i </source>
        <translation>Problem med arcuscosinus i </translation>
    </message>
    <message>
        <source>Tallet blir for stort i </source>
        <translation>Talet blir for stort i </translation>
    </message>
    <message>
        <source>«Fra x»</source>
        <translation>«Frå x»</translation>
    </message>
    <message>
        <source>«Til x»</source>
        <translation>«Til x»</translation>
    </message>
    <message>
        <source>«Fra y»</source>
        <translation>«Frå y»</translation>
    </message>
    <message>
        <source>«Til y»</source>
        <translation>«Til y»</translation>
    </message>
    <message>
        <source>«x-enhet»</source>
        <translation>«x-eining»</translation>
    </message>
    <message>
        <source>«y-enhet»</source>
        <translation>«y-eining»</translation>
    </message>
    <message>
        <source>punkt %1</source>
        <translation>punkt %1</translation>
    </message>
    <message>
        <source>«Horisontale støttelinjer»</source>
        <translation>«Horisontale støttelinjer»</translation>
    </message>
    <message>
        <source>«Vertikale støttelinjer»</source>
        <translation>«Vertikale støttelinjer»</translation>
    </message>
    <message>
        <source>«Hele aksen» for </source>
        <translation>«Heile aksen» for </translation>
    </message>
    <message>
        <source>«Plott» for </source>
        <translation>«Plott» for </translation>
    </message>
    <message>
        <source>Uttrykket </source>
        <translation>Uttrykket </translation>
    </message>
    <message>
        <source>Starten av området for </source>
        <translation>Starten av området for </translation>
    </message>
    <message>
        <source>Slutten av området for </source>
        <translation>Slutten av området for </translation>
    </message>
    <message>
        <source>«Rad» for </source>
        <translation>«Rad» for </translation>
    </message>
    <message>
        <source>Linjetykkelsen for </source>
        <translation>Linjetjukkleiken for </translation>
    </message>
    <message>
        <source>Fargen for </source>
        <translation>Fargen for </translation>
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
        <translation>Storleiken for </translation>
    </message>
    <message>
        <source>«Oppgave (av/på)»</source>
        <translation>«Oppgåve (av/på)»</translation>
    </message>
    <message>
        <source>Synligheten av « y =»</source>
        <translation>Synlegheita til « y =»</translation>
    </message>
    <message>
        <source>Synligheten av svarfeltet</source>
        <translation>Synlegheita til svarfeltet</translation>
    </message>
    <message>
        <source>Svaret i oppgaven</source>
        <translation>Svaret i oppgåva</translation>
    </message>
    <message>
        <source>Synligheten av «Tegn»</source>
        <translation>Synlegheita til «Teikn»</translation>
    </message>
    <message>
        <source>Synligheten av «Nye punkter»</source>
        <translation>Synlegheita til «Nye punkt»</translation>
    </message>
    <message>
        <source>Synligheten av merkelappen til punkt 0</source>
        <translation>Synlegheita til merkelappen til punkt 0</translation>
    </message>
    <message>
        <source>Synligheten av merkelappen til punkt 1</source>
        <translation>Synlegheita til merkelappen til punkt 1</translation>
    </message>
    <message>
        <source>Synligheten av R</source>
        <translation>Synlegheita til R</translation>
    </message>
    <message>
        <source>Venstre kant av R</source>
        <translation>Venstre kant av R</translation>
    </message>
    <message>
        <source>Øvre kant av R</source>
        <translation>Øvre kant av R</translation>
    </message>
    <message>
        <source>Venstre kant av merkelappen til punkt 0</source>
        <translation>Venstre kant av merkelappen til punkt 0</translation>
    </message>
    <message>
        <source>Venstre kant av merkelappen til punkt 1</source>
        <translation>Venstre kant av merkelappen til punkt 1</translation>
    </message>
    <message>
        <source>Øvre kant av merkelappen til punkt 0</source>
        <translation>Øvre kant av merkelappen til punkt 0</translation>
    </message>
    <message>
        <source>Øvre kant av merkelappen til punkt 1</source>
        <translation>Øvre kant av merkelappen til punkt 1</translation>
    </message>
    <message>
        <source>Merkelappen til punkt 0</source>
        <translation>Merkelappen til punkt 0</translation>
    </message>
    <message>
        <source>Merkelappen til punkt 1</source>
        <translation>Merkelappen til punkt 1</translation>
    </message>
    <message>
        <source>Linje %1 %2</source>
        <translation>Linje %1 %2</translation>
    </message>
    <message>
        <source>Filen er tom.</source>
        <translation>Fila er tom.</translation>
    </message>
    <message>
        <source>Filen er for stor til å være en graffil.</source>
        <translation>Fila er for stor til å vere ei graffil.</translation>
    </message>
    <message>
        <source>Filen inneholder tegn som ikke hører hjemme i en graffil.</source>
        <translation>Fila inneheld teikn som ikkje høyrer heime i ei graffil.</translation>
    </message>
    <message>
        <source>har et linjeskift midt i.</source>
        <translation>har eit linjeskift midt i.</translation>
    </message>
    <message>
        <source>Filen har %1 linjer, men en graffil har %2.</source>
        <translation>Fila har %1 linjer, men ei graffil har %2.</translation>
    </message>
    <message>
        <source>har en tekst uten avsluttende &quot;.</source>
        <translation>har ein tekst utan avsluttande &quot;.</translation>
    </message>
    <message>
        <source>har tegn etter en tekst i &quot;.</source>
        <translation>har teikn etter ein tekst i &quot;.</translation>
    </message>
    <message>
        <source>en tekst i &quot;</source>
        <translation>ein tekst i &quot;</translation>
    </message>
    <message>
        <source>: teksten er for lang.</source>
        <translation>: teksten er for lang.</translation>
    </message>
    <message>
        <source>et heltall fra %1 til %2</source>
        <translation>eit heiltal frå %1 til %2</translation>
    </message>
    <message>
        <source>#TRUE# eller #FALSE#</source>
        <translation>#TRUE# eller #FALSE#</translation>
    </message>
    <message>
        <source>et desimaltall</source>
        <translation>eit desimaltal</translation>
    </message>
    <message>
        <source>et desimaltall av rimelig størrelse</source>
        <translation>eit desimaltal av rimeleg storleik</translation>
    </message>
    <message>
        <source>har flere felt enn en graffil har.</source>
        <translation>har fleire felt enn ei graffil har.</translation>
    </message>
    <message>
        <source>slutter før feltet %1.</source>
        <translation>sluttar før feltet %1.</translation>
    </message>
    <message>
        <source>Linje %1, felt %2 (%3)</source>
        <translation>Linje %1, felt %2 (%3)</translation>
    </message>
    <message>
        <source>: ventet %1, fant «%2».</source>
        <translation>: venta %1, fann «%2».</translation>
    </message>
    <message>
        <source>Det er ikke skrevet noe filnavn.</source>
        <translation>Det er ikkje skrive noko filnamn.</translation>
    </message>
    <message>
        <source>Filen finnes ikke.</source>
        <translation>Fila finst ikkje.</translation>
    </message>
    <message>
        <source>Navnet er en mappe, ikke en fil.</source>
        <translation>Namnet er ei mappe, ikkje ei fil.</translation>
    </message>
    <message>
        <source>Filen kan ikke leses. Har du lov til å lese den?</source>
        <translation>Fila kan ikkje lesast. Har du lov til å lese ho?</translation>
    </message>
    <message>
        <source>Mappen %1 finnes ikke.</source>
        <translation>Mappa %1 finst ikkje.</translation>
    </message>
    <message>
        <source>%1 inneholder tegnet «%2», som ikke kan lagres i en graffil.
Fjern tegnet og lagre på nytt.</source>
        <translation>%1 inneheld teiknet «%2», som ikkje kan lagrast i ei graffil.
Fjern teiknet og lagre på nytt.</translation>
    </message>
    <message>
        <source>%1 er for lang til å lagres i en graffil.</source>
        <translation>%1 er for lang til å lagrast i ei graffil.</translation>
    </message>
    <message>
        <source>%1 har en verdi som ikke kan lagres: %2.</source>
        <translation>%1 har ein verdi som ikkje kan lagrast: %2.</translation>
    </message>
    <message>
        <source>Kan ikke lagre grafen i %1.

%2</source>
        <translation>Kan ikkje lagre grafen i %1.

%2</translation>
    </message>
    <message>
        <source>Kan ikke åpne %1.

%2</source>
        <translation>Kan ikkje opne %1.

%2</translation>
    </message>
    <message>
        <source>Sist brukte</source>
        <translation>Sist brukte</translation>
    </message>
    <message>
        <source>Feilnr = </source>
        <translation>Feilnr = </translation>
    </message>
    <message>
        <source>Språk</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Fant ingen skriver – lagre utskriften som PDF-fil</source>
        <translation>Fann ingen skrivar – lagre utskrifta som PDF-fil</translation>
    </message>
    <message>
        <source>Utskrift fra Tavik.pdf</source>
        <translation>Utskrift frå Tavik.pdf</translation>
    </message>
    <message>
        <source>PDF-fil (*.pdf)</source>
        <translation>PDF-fil (*.pdf)</translation>
    </message>
    <message>
        <source>Utskriften mislyktes. Sjekk skriveren og prøv igjen.</source>
        <translation>Utskrifta mislukkast. Sjekk skrivaren og prøv igjen.</translation>
    </message>
    <message>
        <source>Fant ingen skriver, så utskriften er lagret som PDF-fil:
%1</source>
        <translation>Fann ingen skrivar, så utskrifta er lagra som PDF-fil:
%1</translation>
    </message>
    <message>
        <source>Skjønner ikke...
«%1» må være et tall fra %2 til %3 (centimeter).</source>
        <translation>Skjønar ikkje...
«%1» må vere eit tal frå %2 til %3 (centimeter).</translation>
    </message>
    <message>
        <source>Skjønner ikke...
«%1» må være et tall større enn 0 og høyst %2 (centimeter).</source>
        <translation>Skjønar ikkje...
«%1» må vere eit tal større enn 0 og høgst %2 (centimeter).</translation>
    </message>
    <message>
        <source>Skjønner ikke...
Strektykkelsen for «%1» må være et helt tall.</source>
        <translation>Skjønar ikkje...
Strektjukkleiken for «%1» må vere eit heilt tal.</translation>
    </message>
    <message>
        <source>Diagrammet får ikke plass på arket i bredden.
Gjør «Fra venstre» eller «Diagrambredde» mindre%1 (avstanden fra kanten må være minst %2 cm).</source>
        <translation>Diagrammet får ikkje plass på arket i breidda.
Gjer «Frå venstre» eller «Diagrambreidd» mindre%1 (avstanden frå kanten må vere minst %2 cm).</translation>
    </message>
    <message>
        <source>, eller velg «Liggende»</source>
        <translation>, eller vel «Liggjande»</translation>
    </message>
    <message>
        <source>Diagrammet får ikke plass på arket i høyden.
Gjør «Fra toppen» eller «Diagramhøyde» mindre%1 (avstanden fra kanten må være minst %2 cm).</source>
        <translation>Diagrammet får ikkje plass på arket i høgda.
Gjer «Frå toppen» eller «Diagramhøgd» mindre%1 (avstanden frå kanten må vere minst %2 cm).</translation>
    </message>
    <message>
        <source>, eller velg «Stående»</source>
        <translation>, eller vel «Ståande»</translation>
    </message>
    <message>
        <source>Fra toppen</source>
        <translation>Frå toppen</translation>
    </message>
    <message>
        <source>Fra venstre</source>
        <translation>Frå venstre</translation>
    </message>
    <message>
        <source>Diagramhøyde</source>
        <translation>Diagramhøgd</translation>
    </message>
    <message>
        <source>Diagrambredde</source>
        <translation>Diagrambreidd</translation>
    </message>
    <message>
        <source>1. akse</source>
        <translation>1. akse</translation>
    </message>
    <message>
        <source>2. akse</source>
        <translation>2. akse</translation>
    </message>
    <message>
        <source>Horisontale støttelinjer</source>
        <translation>Horisontale støttelinjer</translation>
    </message>
    <message>
        <source>Vertikale støttelinjer</source>
        <translation>Vertikale støttelinjer</translation>
    </message>
    <message>
        <source>Kan ikke skrive ut: %1-aksen må gå fra et mindre til et større tall. Rett det opp under Aksene.</source>
        <translation>Kan ikkje skrive ut: %1-aksen må gå frå eit mindre til eit større tal. Rett det opp under Aksane.</translation>
    </message>
    <message>
        <source>Kan ikke skrive ut: enheten på %1-aksen må være større enn 0 og ikke så liten at aksen får over %2 merker. Rett det opp under Aksene.</source>
        <translation>Kan ikkje skrive ut: eininga på %1-aksen må vere større enn 0 og ikkje så lita at aksen får over %2 merke. Rett det opp under Aksane.</translation>
    </message>
    <message>
        <source>Tavik versjon 0.97 (m/forbedret utskriftsrutine for fargeskriver)</source>
        <translation>Tavik versjon 0.97 (m/betra utskriftsrutine for fargeskrivar)</translation>
    </message>
    <message>
        <source>Nye punkter</source>
        <translation>Nye punkt</translation>
    </message>
    <message>
        <source>Fil</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Avslutt</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Innstillinger</source>
        <translation>Innstillingar</translation>
    </message>
    <message>
        <source>Aksene</source>
        <translation>Aksane</translation>
    </message>
    <message>
        <source>Tilbakestill alt</source>
        <translation>Tilbakestill alt</translation>
    </message>
    <message>
        <source>Rask zoom (av/på)</source>
        <translation>Rask zoom (av/på)</translation>
    </message>
    <message>
        <source>Etiketter (av/på)</source>
        <translation>Etikettar (av/på)</translation>
    </message>
    <message>
        <source>Oppgave (av/på)</source>
        <translation>Oppgåve (av/på)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Funkjson</source>
        <translation>Funksjon</translation>
    </message>
    <message>
        <source>Punkter</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Hjelpemidler</source>
        <translation>Hjelpemiddel</translation>
    </message>
    <message>
        <source>Lommeregner&apos;n</source>
        <translation>Kalkulatoren</translation>
    </message>
    <message>
        <source>Fant ingen lommeregner som kunne startes på denne maskinen.</source>
        <translation>Fann ingen kalkulator som kunne startast på denne maskina.</translation>
    </message>
    <message>
        <source>Oppgi grafen som skal analyseres: --analyse FIL.</source>
        <translation>Oppgje grafen som skal analyserast: --analyse FIL.</translation>
    </message>
    <message>
        <source>Antall desimaler må være et helt tall fra 0 til 10, ikke «%1».</source>
        <translation>Talet på desimalar må vere eit heilt tal frå 0 til 10, ikkje «%1».</translation>
    </message>
    <message>
        <source>Spesielle punkter</source>
        <translation>Spesielle punkt</translation>
    </message>
    <message>
        <source>Verditabell</source>
        <translation>Verditabell</translation>
    </message>
    <message>
        <source>Koordinater (av/på)</source>
        <translation>Koordinatar (av/på)</translation>
    </message>
    <message>
        <source>Desimaler</source>
        <translation>Desimalar</translation>
    </message>
    <message>
        <source>Vis på grafen</source>
        <translation>Vis på grafen</translation>
    </message>
    <message>
        <source>Kopier</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Steget kan ikke være 0.</source>
        <translation>Steget kan ikkje vere 0.</translation>
    </message>
    <message>
        <source>Steget må ha samme fortegn som Til − Fra.</source>
        <translation>Steget må ha same forteikn som Til − Frå.</translation>
    </message>
    <message>
        <source>Steget gir mer enn %1 rader.</source>
        <translation>Steget gir meir enn %1 rader.</translation>
    </message>
    <message>
        <source>Fra</source>
        <translation>Frå</translation>
    </message>
    <message>
        <source>Til</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Steg</source>
        <translation>Steg</translation>
    </message>
    <message>
        <source>Fra, Til og Steg må være tall.</source>
        <translation>Frå, Til og Steg må vere tal.</translation>
    </message>
    <message>
        <source>fil</source>
        <translation>fil</translation>
    </message>
    <message>
        <source>[fil]</source>
        <translation>[fil]</translation>
    </message>
    <message>
        <source>Skriver de spesielle punktene til grafene i filen.</source>
        <translation>Skriv dei spesielle punkta til grafane i fila.</translation>
    </message>
    <message>
        <source>Antall desimaler (0–10) for --analyse.</source>
        <translation>Talet på desimalar (0–10) for --analyse.</translation>
    </message>
    <message>
        <source>antall</source>
        <translation>antal</translation>
    </message>
    <message>
        <source>Kopier grafen</source>
        <translation>Kopier grafen</translation>
    </message>
    <message>
        <source>Eksporter grafen…</source>
        <translation>Eksporter grafen…</translation>
    </message>
    <message>
        <source>Lagrer bildet av grafen i filen UT (.png, .svg eller .pdf) uten å vise vinduet.</source>
        <translation>Lagrar biletet av grafen i fila UT (.png, .svg eller .pdf) utan å vise vindauget.</translation>
    </message>
    <message>
        <source>UT</source>
        <translation>UT</translation>
    </message>
    <message>
        <source>BxH</source>
        <translation>BxH</translation>
    </message>
    <message>
        <source>Oppløsningen til PNG-bilder i punkter per tomme (300 om ikke valgt).</source>
        <translation>Oppløysinga til PNG-bilete i punkt per tomme (300 om ikkje valt).</translation>
    </message>
    <message>
        <source>--size og --dpi hører til --export.</source>
        <translation>--size og --dpi høyrer til --export.</translation>
    </message>
    <message>
        <source>Skriv navnet på én grafil (.tvk) etter --export %1.</source>
        <translation>Skriv namnet på éi graffil (.tvk) etter --export %1.</translation>
    </message>
    <message>
        <source>Skjønner ikke størrelsen «%1»: skriv bredde x høyde i centimeter, for eksempel 16x11,3.</source>
        <translation>Skjønar ikkje storleiken «%1»: skriv breidd x høgd i centimeter, til dømes 16x11,3.</translation>
    </message>
    <message>
        <source>Eksporter grafen</source>
        <translation>Eksporter grafen</translation>
    </message>
    <message>
        <source>PNG-bilde (.png)</source>
        <translation>PNG-bilete (.png)</translation>
    </message>
    <message>
        <source>SVG-tegning (.svg)</source>
        <translation>SVG-teikning (.svg)</translation>
    </message>
    <message>
        <source>PDF-dokument (.pdf)</source>
        <translation>PDF-dokument (.pdf)</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Oppløsning:</source>
        <translation>Oppløysing:</translation>
    </message>
    <message>
        <source>punkter per tomme</source>
        <translation>punkt per tomme</translation>
    </message>
    <message>
        <source>Velg…</source>
        <translation>Vel…</translation>
    </message>
    <message>
        <source>Fil:</source>
        <translation>Fil:</translation>
    </message>
    <message>
        <source>Eksporter</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>Velg filen grafen skal lagres i.</source>
        <translation>Vel fila grafen skal lagrast i.</translation>
    </message>
    <message>
        <source>Bildet blir for stort: %1 × %2 punkter. Velg en mindre størrelse eller oppløsning.</source>
        <translation>Biletet blir for stort: %1 × %2 punkt. Vel ein mindre storleik eller oppløysing.</translation>
    </message>
    <message>
        <source>Ukjent filtype for «%1»: filnavnet må slutte på .png, .svg eller .pdf.</source>
        <translation>Ukjend filtype for «%1»: filnamnet må slutte på .png, .svg eller .pdf.</translation>
    </message>
    <message>
        <source>Bredden og høyden må være tall større enn 0 og høyst %1 (centimeter).</source>
        <translation>Breidda og høgda må vere tal større enn 0 og høgst %1 (centimeter).</translation>
    </message>
    <message>
        <source>Oppløsningen må være et helt tall fra %1 til %2 (punkter per tomme).</source>
        <translation>Oppløysinga må vere eit heilt tal frå %1 til %2 (punkt per tomme).</translation>
    </message>
    <message>
        <source>Bildet kunne ikke lages.</source>
        <translation>Biletet kunne ikkje lagast.</translation>
    </message>
    <message>
        <source>Regresjon…</source>
        <translation>Regresjon…</translation>
    </message>
    <message>
        <source>Tangent…</source>
        <translation>Tangent…</translation>
    </message>
    <message>
        <source>Tegn som %1</source>
        <translation>Teikn som %1</translation>
    </message>
    <message>
        <source>For få punkter: andregradsmodellen trenger minst tre punkter der både x og y er tall.</source>
        <translation>For få punkt: andregradsmodellen treng minst tre punkt der både x og y er tal.</translation>
    </message>
    <message>
        <source>For få punkter: modellen trenger minst to punkter der både x og y er tall.</source>
        <translation>For få punkt: modellen treng minst to punkt der både x og y er tal.</translation>
    </message>
    <message>
        <source>Andregradsmodellen trenger punkter med minst tre ulike x-verdier.</source>
        <translation>Andregradsmodellen treng punkt med minst tre ulike x-verdiar.</translation>
    </message>
    <message>
        <source>Alle punktene har samme x-verdi, så ingen modell kan tilpasses.</source>
        <translation>Alle punkta har same x-verdi, så ingen modell kan tilpassast.</translation>
    </message>
    <message>
        <source>Denne modellen bruker logaritmen til y, så alle y-verdiene må være større enn 0.</source>
        <translation>Denne modellen brukar logaritmen til y, så alle y-verdiane må vere større enn 0.</translation>
    </message>
    <message>
        <source>Potensmodellen bruker logaritmen til x, så alle x-verdiene må være større enn 0.</source>
        <translation>Potensmodellen brukar logaritmen til x, så alle x-verdiane må vere større enn 0.</translation>
    </message>
    <message>
        <source>Tallene i modellen blir for store til å regnes ut.</source>
        <translation>Tala i modellen blir for store til å reknast ut.</translation>
    </message>
    <message>
        <source>%1 har ingen verdi i x = %2, så den har ingen tangent der.</source>
        <translation>%1 har ingen verdi i x = %2, så det finst ingen tangent der.</translation>
    </message>
    <message>
        <source>%1 har ikke verdier på begge sider av x = %2, så den har ingen tangent der.</source>
        <translation>%1 har ikkje verdiar på begge sider av x = %2, så det finst ingen tangent der.</translation>
    </message>
    <message>
        <source>%1 har en pol i x = %2, så den har ingen tangent der.</source>
        <translation>%1 har ein pol i x = %2, så det finst ingen tangent der.</translation>
    </message>
    <message>
        <source>%1 har et sprang i x = %2, så den har ingen tangent der.</source>
        <translation>%1 har eit sprang i x = %2, så det finst ingen tangent der.</translation>
    </message>
    <message>
        <source>%1 har et knekkpunkt i x = %2: stigningen er ulik på hver side, så den har ingen tangent der.</source>
        <translation>%1 har eit knekkpunkt i x = %2: stiginga er ulik på kvar side, så det finst ingen tangent der.</translation>
    </message>
    <message>
        <source>Stigningen til %1 i x = %2 kan ikke bestemmes nøyaktig nok fra verdiene, så tangenten tegnes ikke.</source>
        <translation>Stiginga til %1 i x = %2 kan ikkje bestemmast nøyaktig nok frå verdiane, så tangenten blir ikkje teikna.</translation>
    </message>
    <message>
        <source>Tallene i tangenten til %1 i x = %2 blir for store til å regnes ut.</source>
        <translation>Tala i tangenten til %1 i x = %2 blir for store til å reknast ut.</translation>
    </message>
    <message>
        <source>Lineær</source>
        <translation>Lineær</translation>
    </message>
    <message>
        <source>Andregrad</source>
        <translation>Andregrad</translation>
    </message>
    <message>
        <source>Eksponentiell</source>
        <translation>Eksponentiell</translation>
    </message>
    <message>
        <source>Potens</source>
        <translation>Potens</translation>
    </message>
    <message>
        <source>Regresjon</source>
        <translation>Regresjon</translation>
    </message>
    <message>
        <source>y = %1
R² = %2
Punkter: %3</source>
        <translation>y = %1
R² = %2
Punkt: %3</translation>
    </message>
    <message>
        <source>y = %1
Stigningstall: %2</source>
        <translation>y = %1
Stigingstal: %2</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>%1 er tom: skriv inn et funksjonsuttrykk for den først.</source>
        <translation>%1 er tom: skriv inn eit funksjonsuttrykk der først.</translation>
    </message>
    <message>
        <source>Skriv x-verdien som et tall, for eksempel 1,5.</source>
        <translation>Skriv x-verdien som eit tal, til dømes 1,5.</translation>
    </message>
    <message>
        <source>graf</source>
        <translation>graf</translation>
    </message>
    <message>
        <source>gange skrives med *, som i 2*x</source>
        <translation>gonge skriv du med *, som i 2*x</translation>
    </message>
    <message>
        <source>potenser skrives med ^, som i x^2</source>
        <translation>potensar skriv du med ^, som i x^2</translation>
    </message>
    <message>
        <source>÷ er fortegnet, som i ÷x; del med /, som i 6/2</source>
        <translation>÷ er forteiknet, som i ÷x; del med /, som i 6/2</translation>
    </message>
    <message>
        <source>del med /, som i 6/2</source>
        <translation>del med /, som i 6/2</translation>
    </message>
    <message>
        <source>fortegnet skrives ÷, som i ÷x</source>
        <translation>forteiknet skriv du ÷, som i ÷x</translation>
    </message>
    <message>
        <source>skriv - for minus og ÷ for fortegnet</source>
        <translation>skriv - for minus og ÷ for forteiknet</translation>
    </message>
    <message>
        <source>den eneste variabelen er x</source>
        <translation>den einaste variabelen er x</translation>
    </message>
    <message>
        <source>funksjonene er sin, cos, tan, asin, acos, atan, exp, log, sqr og abs</source>
        <translation>funksjonane er sin, cos, tan, asin, acos, atan, exp, log, sqr og abs</translation>
    </message>
    <message>
        <source>kvadratroten skrives sqr(x)</source>
        <translation>kvadratrota skriv du sqr(x)</translation>
    </message>
    <message>
        <source>π skrives pi</source>
        <translation>π skriv du pi</translation>
    </message>
    <message>
        <source>skriv bare uttrykket, uten «=»</source>
        <translation>skriv berre uttrykket, utan «=»</translation>
    </message>
    <message>
        <source>ved tegn %1: «%2» – %3</source>
        <translation>ved teikn %1: «%2» – %3</translation>
    </message>
    <message>
        <source>ved tegn %1: «%2»</source>
        <translation>ved teikn %1: «%2»</translation>
    </message>
    <message>
        <source>Tavik %1

Tavik er fri programvare under GNU General Public License, versjon 3 eller nyere (GPL-3.0-or-later).
Programmet leveres uten noen form for garanti.

Kjører med Qt %2.</source>
        <translation>Tavik %1

Tavik er fri programvare under GNU General Public License, versjon 3 eller nyare (GPL-3.0-or-later).
Programmet kjem utan nokon form for garanti.

Køyrer med Qt %2.</translation>
    </message>
    <message>
        <source>beregner …</source>
        <translation>reknar ut …</translation>
    </message>
    <message>
        <source>Ga opp de spesielle punktene til %1: uttrykket krever for mye regning.</source>
        <translation>Gav opp dei spesielle punkta til %1: uttrykket krev for mykje rekning.</translation>
    </message>
    <message>
        <source>Tabellen krever for mye regning med så lange uttrykk. Velg et større steg.</source>
        <translation>Tabellen krev for mykje rekning med så lange uttrykk. Vel eit større steg.</translation>
    </message>
    <message>
        <source>--%1 er gitt mer enn én gang.</source>
        <translation>--%1 er gitt meir enn éin gong.</translation>
    </message>
    <message>
        <source>--export og --analyse kan ikke brukes sammen.</source>
        <translation>--export og --analyse kan ikkje brukast saman.</translation>
    </message>
    <message>
        <source>--decimals hører til --analyse: --analyse FIL --decimals N.</source>
        <translation>--decimals høyrer til --analyse: --analyse FIL --decimals N.</translation>
    </message>
    <message>
        <source>--analyse tar bare én fil; «%1» er til overs.</source>
        <translation>--analyse tek berre éi fil; «%1» er til overs.</translation>
    </message>
    <message>
        <source>Bildet kan ikke skrives over grafen det lages av: %1.</source>
        <translation>Biletet kan ikkje skrivast over grafen det blir laga av: %1.</translation>
    </message>
    <message>
        <source>Kan ikke skrive til %1: navnet er en mappe, ikke en fil.</source>
        <translation>Kan ikkje skrive til %1: namnet er ei mappe, ikkje ei fil.</translation>
    </message>
    <message>
        <source>Kan ikke skrive til %1: %2</source>
        <translation>Kan ikkje skrive til %1: %2</translation>
    </message>
    <message>
        <source>Kan ikke skrive til filen
%1
%2</source>
        <translation>Kan ikkje skrive til fila
%1
%2</translation>
    </message>
    <message>
        <source>Filen er lagret som UTF-8, og tegnet «%1» kan ikke stå i en graffil.</source>
        <translation>Fila er lagra som UTF-8, og teiknet «%1» kan ikkje stå i ei graffil.</translation>
    </message>
    <message>
        <source>Kan ikke regne ut en funksjon i %1: %2</source>
        <translation>Kan ikkje rekne ut ein funksjon i %1: %2</translation>
    </message>
    <message>
        <source>Grafen er åpnet, men Tavik kan ikke regne ut alle funksjonene i den. Teksten er beholdt, så du kan rette den i funksjonsvinduet.

%1</source>
        <translation>Grafen er opna, men Tavik kan ikkje rekne ut alle funksjonane i han. Teksten er teken vare på, så du kan rette han i funksjonsvindauget.

%1</translation>
    </message>
    <message>
        <source>Navnet går i ring: det er en løkke av symbolske lenker.</source>
        <translation>Namnet går i ring: det er ei løkkje av symbolske lenkjer.</translation>
    </message>
    <message>
        <source>Navnet er for langt.</source>
        <translation>Namnet er for langt.</translation>
    </message>
    <message>
        <source>En del av navnet er ikke en mappe.</source>
        <translation>Ein del av namnet er ikkje ei mappe.</translation>
    </message>
    <message>
        <source>Filen kunne ikke leses ferdig (%1).</source>
        <translation>Fila kunne ikkje lesast ferdig (%1).</translation>
    </message>
    <message>
        <source>Disken har ikke plass til flere filer (alle filplassene er brukt).</source>
        <translation>Disken har ikkje plass til fleire filer (alle filplassane er brukte).</translation>
    </message>
    <message>
        <source>Disken er full.</source>
        <translation>Disken er full.</translation>
    </message>
    <message>
        <source>Du har brukt opp plassen du har fått på disken.</source>
        <translation>Du har brukt opp plassen du har fått på disken.</translation>
    </message>
    <message>
        <source>Filen blir for stor for disken.</source>
        <translation>Fila blir for stor for disken.</translation>
    </message>
    <message>
        <source>Disken er skrivebeskyttet: den kan bare leses.</source>
        <translation>Disken er skriveverna: han kan berre lesast.</translation>
    </message>
    <message>
        <source>Du har ikke lov til å skrive i mappen %1.</source>
        <translation>Du har ikkje lov til å skrive i mappa %1.</translation>
    </message>
    <message>
        <source>Disken meldte en feil under skrivingen.</source>
        <translation>Disken melde ein feil under skrivinga.</translation>
    </message>
    <message>
        <source>Filen kunne ikke skrives (%1).</source>
        <translation>Fila kunne ikkje skrivast (%1).</translation>
    </message>
    <message>
        <source>Navnet er ikke en vanlig fil, men en enhet, en FIFO eller en sokkel.</source>
        <translation>Namnet er ikkje ei vanleg fil, men ei eining, ein FIFO eller ein sokkel.</translation>
    </message>
    <message>
        <source>Filen er skrivebeskyttet.</source>
        <translation>Fila er skriveverna.</translation>
    </message>
    <message>
        <source>Tavik: innstillingene i %1 blir ikke brukt: %2 Tavik starter med standardvalgene.</source>
        <translation>Tavik: innstillingane i %1 blir ikkje brukte: %2 Tavik startar med standardvala.</translation>
    </message>
    <message>
        <source>Filen er for stor til å være en innstillingsfil.</source>
        <translation>Fila er for stor til å vere ei innstillingsfil.</translation>
    </message>
    <message>
        <source>Innstillingene kunne ikke lagres i %1.
%2</source>
        <translation>Innstillingane kunne ikkje lagrast i %1.
%2</translation>
    </message>
    <message>
        <source>Den gamle filen er urørt.</source>
        <translation>Den gamle fila er urørd.</translation>
    </message>
    <message>
        <source>Utskriften kunne ikke lages som PDF-fil.</source>
        <translation>Utskrifta kunne ikkje lagast som PDF-fil.</translation>
    </message>
    <message>
        <source>Filen er lagret som UTF-8 med tegn som ikke kan lagres entydig i en graffil.</source>
        <translation>Fila er lagra som UTF-8 med teikn som ikkje kan lagrast eintydig i ei graffil.</translation>
    </message>
    <message>
        <source>Om Tavik</source>
        <translation>Om Tavik</translation>
    </message>
    <message>
        <source>skriv det funksjonen skal virke på, som i sin(x)</source>
        <translation>skriv det funksjonen skal verke på, som i sin(x)</translation>
    </message>
    <message>
        <source>skriving av svaret</source>
        <translation>skriving av svaret</translation>
    </message>
    <message>
        <source>Filen «%1» finnes. Vil du erstatte den?</source>
        <translation>Fila «%1» finst. Vil du byte ho ut?</translation>
    </message>
    <message>
        <source>Erstatt</source>
        <translation>Byt ut</translation>
    </message>
    <message>
        <source>Lagre som…</source>
        <translation>Lagre som…</translation>
    </message>
    <message>
        <source>Tavik ble avsluttet uten at arbeidet ble lagret. Vil du hente det tilbake?</source>
        <translation>Tavik vart avslutta utan at arbeidet vart lagra. Vil du hente det tilbake?</translation>
    </message>
    <message>
        <source>Hent tilbake</source>
        <translation>Hent tilbake</translation>
    </message>
    <message>
        <source>Forkast</source>
        <translation>Forkast</translation>
    </message>
    <message>
        <source>Uten navn</source>
        <translation>Utan namn</translation>
    </message>
    <message>
        <source>Vil du lagre endringene i «%1»?</source>
        <translation>Vil du lagre endringane i «%1»?</translation>
    </message>
    <message>
        <source>Ikke lagre</source>
        <translation>Ikkje lagre</translation>
    </message>
    <message>
        <source>endring av aksene</source>
        <translation>endring av aksane</translation>
    </message>
    <message>
        <source>tegning av funksjonene</source>
        <translation>teikning av funksjonane</translation>
    </message>
    <message>
        <source>tegning av %1(x)</source>
        <translation>teikning av %1(x)</translation>
    </message>
    <message>
        <source>tegning av punktene</source>
        <translation>teikning av punkta</translation>
    </message>
    <message>
        <source>oppgaven</source>
        <translation>oppgåva</translation>
    </message>
    <message>
        <source>etikettene</source>
        <translation>etikettane</translation>
    </message>
    <message>
        <source>Rediger</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Angre</source>
        <translation>Angre</translation>
    </message>
    <message>
        <source>Gjør om</source>
        <translation>Gjer om</translation>
    </message>
    <message>
        <source>Angre %1</source>
        <translation>Angre %1</translation>
    </message>
    <message>
        <source>Gjør om %1</source>
        <translation>Gjer om %1</translation>
    </message>
    <message>
        <source>Rask zoom er slått på. Angre er Alt+Backspace.</source>
        <translation>Rask zoom er slått på. Angre er Alt+Backspace.</translation>
    </message>
    <message>
        <source>Rask zoom er slått av. Angre er Alt+Backspace.</source>
        <translation>Rask zoom er slått av. Angre er Alt+Backspace.</translation>
    </message>
    <message>
        <source>--%1 må være et tall, som 2,5 eller 2.5, ikke «%2».</source>
        <translation>--%1 må vere eit tal, som 2,5 eller 2.5, ikkje «%2».</translation>
    </message>
    <message>
        <source>Integral…</source>
        <translation>Integral…</translation>
    </message>
    <message>
        <source>mellom %1 og %2</source>
        <translation>mellom %1 og %2</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>Integral av</source>
        <translation>Integral av</translation>
    </message>
    <message>
        <source>Skriv grensene a og b som tall, for eksempel 0 og 2,5.</source>
        <translation>Skriv grensene a og b som tal, til dømes 0 og 2,5.</translation>
    </message>
    <message>
        <source>Arealet mellom %1 og %2 fra x = %3 til x = %4 er %5.</source>
        <translation>Arealet mellom %1 og %2 frå x = %3 til x = %4 er %5.</translation>
    </message>
    <message>
        <source>Integralet av %1 fra %2 til %3 er %4.</source>
        <translation>Integralet av %1 frå %2 til %3 er %4.</translation>
    </message>
    <message>
        <source>Anslått feil: %1</source>
        <translation>Anslått feil: %1</translation>
    </message>
    <message>
        <source>Skriv et tall k for å finne der funksjonene har verdien k.</source>
        <translation>Skriv eit tal k for å finne der funksjonane har verdien k.</translation>
    </message>
    <message>
        <source>%1 og %2</source>
        <translation>%1 og %2</translation>
    </message>
    <message>
        <source>%1 har ingen verdi i x = %2, så integralet fra %3 til %4 kan ikke regnes ut.</source>
        <translation>%1 har ingen verdi i x = %2, så integralet frå %3 til %4 kan ikkje reknast ut.</translation>
    </message>
    <message>
        <source>%1 har en pol ved x = %2, så integralet fra %3 til %4 finnes ikke.</source>
        <translation>%1 har ein pol ved x = %2, så integralet frå %3 til %4 finst ikkje.</translation>
    </message>
    <message>
        <source>Tar med løsningene av f(x) = K for --analyse.</source>
        <translation>Tek med løysingane av f(x) = K for --analyse.</translation>
    </message>
    <message>
        <source>Nedre grense A for integralene i --analyse.</source>
        <translation>Nedre grense A for integrala i --analyse.</translation>
    </message>
    <message>
        <source>Øvre grense B for integralene i --analyse.</source>
        <translation>Øvre grense B for integrala i --analyse.</translation>
    </message>
    <message>
        <source>--equals, --from og --to hører til --analyse: --analyse FIL --from A --to B.</source>
        <translation>--equals, --from og --to høyrer til --analyse: --analyse FIL --from A --to B.</translation>
    </message>
    <message>
        <source>--from og --to brukes sammen: --from A --to B.</source>
        <translation>--from og --to vert brukte saman: --from A --to B.</translation>
    </message>
    <message>
        <source>Derivert…</source>
        <translation>Derivert…</translation>
    </message>
    <message>
        <source>Derivert</source>
        <translation>Derivert</translation>
    </message>
    <message>
        <source>%1 kan ikke deriveres med reglene Tavik kjenner, for eksempel en potens av et negativt tall med x i eksponenten.</source>
        <translation>%1 kan ikkje deriverast med reglane Tavik kjenner, til dømes ei potens av eit negativt tal med x i eksponenten.</translation>
    </message>
    <message>
        <source>Den deriverte av %1 blir for lang til å skrives inn i en funksjon.</source>
        <translation>Den deriverte av %1 blir for lang til å skrivast inn i ein funksjon.</translation>
    </message>
    <message>
        <source>%1 uttrykk</source>
        <translation>%1 uttrykk</translation>
    </message>
    <message>
        <source>%1 fra x</source>
        <translation>%1 frå x</translation>
    </message>
    <message>
        <source>%1 til x</source>
        <translation>%1 til x</translation>
    </message>
    <message>
        <source>Tykkelse og farge for %1</source>
        <translation>Tjukn og farge for %1</translation>
    </message>
    <message>
        <source>%1 plott</source>
        <translation>%1 plott</translation>
    </message>
    <message>
        <source>x for punkt %1</source>
        <translation>x for punkt %1</translation>
    </message>
    <message>
        <source>y for punkt %1</source>
        <translation>y for punkt %1</translation>
    </message>
    <message>
        <source>Merke for punkt %1</source>
        <translation>Merke for punkt %1</translation>
    </message>
    <message>
        <source>Diagrambredde i cm</source>
        <translation>Diagrambreidd i cm</translation>
    </message>
    <message>
        <source>Diagramhøyde i cm</source>
        <translation>Diagramhøgd i cm</translation>
    </message>
    <message>
        <source>Oppløsning i punkter per tomme</source>
        <translation>Oppløysing i punkt per tomme</translation>
    </message>
    <message>
        <source>Filnavn</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Farge for %1</source>
        <translation>Farge for %1</translation>
    </message>
    <message>
        <source>Strektykkelse for %1</source>
        <translation>Strektjukn for %1</translation>
    </message>
    <message>
        <source>Navn på 1. akse</source>
        <translation>Namn på 1. akse</translation>
    </message>
    <message>
        <source>Navn på 2. akse</source>
        <translation>Namn på 2. akse</translation>
    </message>
    <message>
        <source>Mellomrom virker som et klikk med venstre museknapp, pil opp eller ned som et klikk med høyre.</source>
        <translation>Mellomrom verkar som eit klikk med venstre museknapp, pil opp eller ned som eit klikk med høgre.</translation>
    </message>
    <message>
        <source>x fra %1 til %2, y fra %3 til %4.</source>
        <translation>x frå %1 til %2, y frå %3 til %4.</translation>
    </message>
    <message>
        <source>Ingen funksjoner er tegnet.</source>
        <translation>Ingen funksjonar er teikna.</translation>
    </message>
    <message>
        <source>Grafen</source>
        <translation>Grafen</translation>
    </message>
    <message>
        <source>zoom</source>
        <translation>zoom</translation>
    </message>
    <message>
        <source>nullpunkt</source>
        <translation>nullpunkt</translation>
    </message>
    <message>
        <source>toppunkt</source>
        <translation>toppunkt</translation>
    </message>
    <message>
        <source>bunnpunkt</source>
        <translation>botnpunkt</translation>
    </message>
    <message>
        <source>skjæringspunkt</source>
        <translation>skjeringspunkt</translation>
    </message>
    <message>
        <source>vendepunkt</source>
        <translation>vendepunkt</translation>
    </message>
    <message>
        <source>Glatte kurver</source>
        <translation>Glatte kurver</translation>
    </message>
    <message>
        <source>Diagrammets bredde x høyde i centimeter, for eksempel 12x8 (16x11,3 om ikke valgt).</source>
        <translation>Breidda x høgda til diagrammet i centimeter, til dømes 12x8 (16x11,3 om ikkje valt).</translation>
    </message>
    <message>
        <source>Noen av punktene ligger utenfor det som vises av grafen. Vil du tilpasse visningen så alle punktene vises?</source>
        <translation>Nokre av punkta ligg utanfor det som blir vist av grafen. Vil du tilpasse visinga så alle punkta blir viste?</translation>
    </message>
    <message>
        <source>Tilpass visningen</source>
        <translation>Tilpass visinga</translation>
    </message>
    <message>
        <source>Behold visningen</source>
        <translation>Behald visinga</translation>
    </message>
    <message>
        <source>Lik skala på aksene</source>
        <translation>Lik skala på aksane</translation>
    </message>
    <message>
        <source>Det er ingen punkter eller kurver å tilpasse visningen til.</source>
        <translation>Det er ingen punkt eller kurver å tilpasse visinga til.</translation>
    </message>
    <message>
        <source>flytting av visningen</source>
        <translation>flytting av visinga</translation>
    </message>
    <message>
        <source>tilbake til startvisningen</source>
        <translation>tilbake til startvisinga</translation>
    </message>
    <message>
        <source>løsning</source>
        <translation>løysing</translation>
    </message>
    <message>
        <source>tynn</source>
        <translation>tynn</translation>
    </message>
    <message>
        <source>middels</source>
        <translation>middels</translation>
    </message>
    <message>
        <source>tykk</source>
        <translation>tjukk</translation>
    </message>
    <message>
        <source>tykkelse %1</source>
        <translation>tjukkleik %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>svært liten</source>
        <translation>svært liten</translation>
    </message>
    <message>
        <source>liten</source>
        <translation>liten</translation>
    </message>
    <message>
        <source>middels stor</source>
        <translation>middels stor</translation>
    </message>
    <message>
        <source>stor</source>
        <translation>stor</translation>
    </message>
    <message>
        <source>svært stor</source>
        <translation>svært stor</translation>
    </message>
    <message>
        <source>%1 %2 prikk</source>
        <translation>%1 %2 prikk</translation>
    </message>
    <message>
        <source>svart</source>
        <translation>svart</translation>
    </message>
    <message>
        <source>hvit</source>
        <translation>kvit</translation>
    </message>
    <message>
        <source>grå</source>
        <translation>grå</translation>
    </message>
    <message>
        <source>rød</source>
        <translation>raud</translation>
    </message>
    <message>
        <source>grønn</source>
        <translation>grøn</translation>
    </message>
    <message>
        <source>blå</source>
        <translation>blå</translation>
    </message>
    <message>
        <source>oransje</source>
        <translation>oransje</translation>
    </message>
    <message>
        <source>gul</source>
        <translation>gul</translation>
    </message>
    <message>
        <source>brun</source>
        <translation>brun</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>beige</translation>
    </message>
    <message>
        <source>lilla</source>
        <translation>lilla</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
