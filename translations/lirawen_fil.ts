<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Books</source>
        <translation>Mga aklat</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Mga kabanata</translation>
    </message>
    <message>
        <source>Previous books</source>
        <translation>Mga naunang aklat</translation>
    </message>
    <message>
        <source>Next books</source>
        <translation>Mga susunod na aklat</translation>
    </message>
    <message>
        <source>Previous chapters</source>
        <translation>Mga naunang kabanata</translation>
    </message>
    <message>
        <source>Next chapters</source>
        <translation>Mga susunod na kabanata</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 ng %2</translation>
    </message>
    <message>
        <source>Guidance video</source>
        <translation>Video ng paggabay</translation>
    </message>
    <message>
        <source>%1, 1 chapter</source>
        <translation>%1, 1 kabanata</translation>
    </message>
    <message>
        <source>%1, %2 chapters</source>
        <translation>%1, %2 kabanata</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>The page could not be opened.</source>
        <translation>Hindi mabuksan ang pahina.</translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation>Kabanata %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and end</source>
        <translation>ipakita ang tulong na ito at tumigil</translation>
    </message>
    <message>
        <source>show the version and where the links point, and end</source>
        <translation>ipakita ang bersyon at kung saan tumuturo ang mga link, at tumigil</translation>
    </message>
    <message>
        <source>work the toolbar from the keyboard</source>
        <translation>gamitin ang toolbar mula sa keyboard</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>paggamit:</translation>
    </message>
    <message>
        <source>A toolbar that opens a chapter&apos;s video page of the Tagalog Bible in the browser.</source>
        <translation>Isang toolbar na nagbubukas sa browser ng pahina ng video ng isang kabanata ng Bibliyang Tagalog.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>hindi kilalang opsiyon %1</translation>
    </message>
</context>
<context>
    <name>LinkNotice</name>
    <message>
        <source>The page could not be opened:</source>
        <translation>Hindi mabuksan ang pahina:</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Kopyahin ang link</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>xdg-open did not accept the link (status 1)</source>
        <translation>hindi tinanggap ng xdg-open ang link (status 1)</translation>
    </message>
    <message>
        <source>xdg-open found nothing at that address (status 2)</source>
        <translation>walang nakita ang xdg-open sa address na iyon (status 2)</translation>
    </message>
    <message>
        <source>no program to open the link with was found (xdg-open status 3)</source>
        <translation>walang nakitang programang magbubukas ng link (xdg-open status 3)</translation>
    </message>
    <message>
        <source>the program that should open the link failed (xdg-open status 4)</source>
        <translation>pumalya ang programang dapat magbukas ng link (xdg-open status 4)</translation>
    </message>
    <message>
        <source>xdg-open was not found; it comes with the Debian package xdg-utils</source>
        <translation>hindi nakita ang xdg-open; kasama ito sa Debian package na xdg-utils</translation>
    </message>
    <message>
        <source>the working folder %1 no longer exists</source>
        <translation>wala na ang working folder na %1</translation>
    </message>
    <message>
        <source>xdg-open could not be started: %1</source>
        <translation>hindi mapatakbo ang xdg-open: %1</translation>
    </message>
    <message>
        <source>xdg-open ended with status %1</source>
        <translation>natapos ang xdg-open sa status %1</translation>
    </message>
    <message>
        <source>xdg-open was ended by signal %1</source>
        <translation>pinahinto ang xdg-open ng signal %1</translation>
    </message>
    <message>
        <source>%1 other pages are still being opened</source>
        <translation>may %1 pang ibang pahinang binubuksan</translation>
    </message>
    <message>
        <source>no program is set to open web links</source>
        <translation>walang programang nakatakdang magbukas ng mga web link</translation>
    </message>
    <message>
        <source>the program set to open web links was not found</source>
        <translation>hindi nakita ang programang nakatakdang magbukas ng mga web link</translation>
    </message>
    <message>
        <source>the program set to open web links may not be started</source>
        <translation>hindi pinapayagang patakbuhin ang programang nakatakdang magbukas ng mga web link</translation>
    </message>
    <message>
        <source>opening the link was cancelled</source>
        <translation>kinansela ang pagbubukas ng link</translation>
    </message>
    <message>
        <source>the shell could not open it (error %1)</source>
        <translation>hindi ito mabuksan ng shell (error %1)</translation>
    </message>
    <message>
        <source>it is not a web address (http or https)</source>
        <translation>hindi ito web address (http o https)</translation>
    </message>
</context>
<context>
    <name>MediaHost</name>
    <message>
        <source>Connecting to the video…</source>
        <translation>Kumokonekta sa video…</translation>
    </message>
    <message>
        <source>The video could not be played: nothing came to play within ten seconds.</source>
        <translation>Hindi ma-play ang video: walang dumating na mapapanood sa loob ng sampung segundo.</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Lirawen is already running but does not answer. End it, then start Lirawen again.</source>
        <translation>Tumatakbo na ang Lirawen ngunit hindi ito sumasagot. Ihinto ito, saka simulan muli ang Lirawen.</translation>
    </message>
</context>
<context>
    <name>VersionText</name>
    <message>
        <source>chapter pages: %1
guidance video: %2
</source>
        <translation>mga pahina ng kabanata: %1
video ng paggabay: %2
</translation>
    </message>
    <message>
        <source>These are placeholder addresses: this build links nowhere real.
</source>
        <translation>Mga pansamantalang address ang mga ito: walang totoong pahinang tinuturo ang build na ito.
</translation>
    </message>
</context>
<context>
    <name>VideoFailure</name>
    <message>
        <source>The video could not be played: %1.</source>
        <translation>Hindi ma-play ang video: %1.</translation>
    </message>
    <message>
        <source>it could not be loaded</source>
        <translation>hindi ito ma-load</translation>
    </message>
    <message>
        <source>what came is not a video the player reads</source>
        <translation>ang dumating ay hindi video na nababasa ng player</translation>
    </message>
    <message>
        <source>it holds nothing to play</source>
        <translation>wala itong lamang mape-play</translation>
    </message>
    <message>
        <source>the server could not be reached (%1)</source>
        <translation>hindi maabot ang server (%1)</translation>
    </message>
    <message>
        <source>the server did not send it (%1)</source>
        <translation>hindi ito ipinadala ng server (%1)</translation>
    </message>
    <message>
        <source>nothing came to play within ten seconds</source>
        <translation>walang dumating na mape-play sa loob ng sampung segundo</translation>
    </message>
    <message>
        <source>the system&apos;s media support is missing</source>
        <translation>wala ang suporta ng system para sa media</translation>
    </message>
    <message>
        <source>no connection could be made</source>
        <translation>walang koneksiyong nabuo</translation>
    </message>
    <message>
        <source>the connection broke</source>
        <translation>naputol ang koneksiyon</translation>
    </message>
    <message>
        <source>its name was not found</source>
        <translation>hindi nakita ang pangalan nito</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>hindi ito sumagot sa oras</translation>
    </message>
    <message>
        <source>the video library libmpv is not installed (Debian package libmpv2)</source>
        <translation>hindi naka-install ang video library na libmpv (Debian package na libmpv2)</translation>
    </message>
    <message>
        <source>its picture is larger than %1 × %1 pixels</source>
        <translation>mas malaki ang larawan nito kaysa %1 × %1 na pixel</translation>
    </message>
</context>
</TS>
