<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>TForm1</name>
    <message>
        <source>:apptitle</source>
        <translation>Vierkolom</translation>
    </message>
    <message>
        <source>:game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>:new</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>:exit</source>
        <translation>S&amp;toppen</translation>
    </message>
    <message>
        <source>:computer</source>
        <translation>Tegen de &amp;computer...</translation>
    </message>
    <message>
        <source>:twoplayers</source>
        <translation>T&amp;wee spelers op deze computer</translation>
    </message>
    <message>
        <source>:hint</source>
        <translation>T&amp;ip</translation>
    </message>
    <message>
        <source>:connection</source>
        <translation>&amp;Verbinding</translation>
    </message>
    <message>
        <source>:connect</source>
        <translation>&amp;Verbinden...</translation>
    </message>
    <message>
        <source>:disconnect</source>
        <translation>&amp;Verbinding verbreken</translation>
    </message>
    <message>
        <source>:listen</source>
        <translation>&amp;Zoeken...</translation>
    </message>
    <message>
        <source>:stoplistening</source>
        <translation>&amp;Stop met zoeken</translation>
    </message>
    <message>
        <source>:copyinvitation</source>
        <translation>&amp;Uitnodiging kopiëren</translation>
    </message>
    <message>
        <source>:help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>:about</source>
        <translation>&amp;Overt...</translation>
    </message>
    <message>
        <source>:animation</source>
        <extracomment>A check item: pieces fall into place, or appear at once.</extracomment>
        <translation>&amp;Animatie</translation>
    </message>
    <message>
        <source>:theme</source>
        <extracomment>A submenu: how the board looks, one radio item per theme.</extracomment>
        <translation>&amp;Uiterlijk</translation>
    </message>
    <message>
        <source>:theme.classic</source>
        <extracomment>The board as it always was: blue, white holes, yellow and red pieces.</extracomment>
        <translation>&amp;Klassiek</translation>
    </message>
    <message>
        <source>:theme.highcontrast</source>
        <extracomment>Black board, holes ringed in white, bright pieces.</extracomment>
        <translation>&amp;Hoog contrast</translation>
    </message>
    <message>
        <source>:theme.colourblind</source>
        <extracomment>Colours told apart by colour-blind players, and a cross in the opponent's pieces.</extracomment>
        <translation>&amp;Geschikt voor kleurenblinden</translation>
    </message>
    <message>
        <source>:theme.desktop</source>
        <extracomment>Dark when the desktop is dark; the classic look on a light desktop.</extracomment>
        <translation>&amp;Donker bij een donker bureaublad</translation>
    </message>
    <message>
        <source>:sound</source>
        <extracomment>A check item: sounds for a piece landing, a game's end and a chat line from the other player.</extracomment>
        <translation>&amp;Geluid</translation>
    </message>
    <message>
        <source>:clickanywhere</source>
        <extracomment>A check item: a click anywhere in a column drops into its lowest empty hole; off, only a click on that hole does.</extracomment>
        <translation>Klik in de &amp;hele kolom</translation>
    </message>
    <message>
        <source>:undo</source>
        <extracomment>Undo and redo of moves at this computer; the keys are Ctrl+Z and Ctrl+Shift+Z.</extracomment>
        <translation>&amp;Zet terug</translation>
    </message>
    <message>
        <source>:redo</source>
        <translation>Zet &amp;opnieuw</translation>
    </message>
    <message>
        <source>:alternate</source>
        <extracomment>A check item: the first move alternates between games at this computer.</extracomment>
        <translation>Om de &amp;beurt beginnen</translation>
    </message>
    <message>
        <source>:statistics</source>
        <translation>&amp;Statistieken...</translation>
    </message>
    <message>
        <source>:status.notconnected</source>
        <extracomment>Status bar: %1 address, %2 port, %3 the game's state.</extracomment>
        <translation>Status: Niet verbonden</translation>
    </message>
    <message>
        <source>:status.connected</source>
        <translation>Status: Verbonden met %1 op Port %2 - %3</translation>
    </message>
    <message>
        <source>:status.connecting</source>
        <translation>Status: Wachten op connectie</translation>
    </message>
    <message>
        <source>:status.local</source>
        <extracomment>A game at this computer: %1 which one, %2 the game's state.</extracomment>
        <translation>Status: %1 - %2</translation>
    </message>
    <message>
        <source>:title.computer</source>
        <translation>Spel tegen de computer (niveau %1)</translation>
    </message>
    <message>
        <source>:title.twoplayers</source>
        <translation>Twee spelers op deze computer</translation>
    </message>
    <message>
        <source>:computername</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>:player2</source>
        <extracomment>The second player at this computer when they give no name.</extracomment>
        <translation>Speler 2</translation>
    </message>
    <message>
        <source>:names</source>
        <translation>Na&amp;men wijzigen...</translation>
    </message>
    <message>
        <source>:demo</source>
        <translation>&amp;Demo...</translation>
    </message>
    <message>
        <source>:title.demo</source>
        <extracomment>The demo: %1 the level of the side that begins, %2 the other's.</extracomment>
        <translation>Demo: niveau %1 tegen niveau %2 (een toets of klik stopt)</translation>
    </message>
    <message>
        <source>:demo.player</source>
        <translation>Computer %1</translation>
    </message>
    <message>
        <source>:log.namelater</source>
        <translation>:: Je nieuwe naam geldt vanaf de volgende verbinding</translation>
    </message>
    <message>
        <source>:player2.same</source>
        <extracomment>The second player's name when it is the first player's own (%1).</extracomment>
        <translation>%1 (2)</translation>
    </message>
    <message>
        <source>:status.listening</source>
        <extracomment>%1 host name, %2 its first address, %3 port.</extracomment>
        <translation>Status: Zoeken naar een connectie: %1 (%2) op port %3</translation>
    </message>
    <message>
        <source>:game.none</source>
        <translation>Geen spel</translation>
    </message>
    <message>
        <source>:game.stopped</source>
        <translation>Spel gestopt</translation>
    </message>
    <message>
        <source>:game.ownturn</source>
        <translation>Jouw zet</translation>
    </message>
    <message>
        <source>:game.opponentturn</source>
        <translation>%1's zet</translation>
    </message>
    <message>
        <source>:game.thinking</source>
        <extracomment>The computer's turn once it has lasted a moment.</extracomment>
        <translation>%1 denkt na…</translation>
    </message>
    <message>
        <source>:score</source>
        <extracomment>Own name, own wins, opponent's name, opponent's wins.</extracomment>
        <translation>%1 %2 - %3 %4</translation>
    </message>
    <message>
        <source>:nobody</source>
        <extracomment>The opponent's name until the opponent gives one.</extracomment>
        <translation>geen</translation>
    </message>
    <message>
        <source>:log.chat</source>
        <extracomment>The chat log: a line typed here, and the notices about the opponent.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>:log.quit</source>
        <translation>:: %1 heeft opgehouden</translation>
    </message>
    <message>
        <source>:log.lost</source>
        <translation>:: De verbinding met %1 is verbroken: geen antwoord meer</translation>
    </message>
    <message>
        <source>:log.named</source>
        <translation>:: Je bent nu verbonden met %1</translation>
    </message>
    <message>
        <source>:log.closed</source>
        <extracomment>The other copy closed the connection without saying it stopped.</extracomment>
        <translation>:: De verbinding met %1 is verbroken</translation>
    </message>
    <message>
        <source>:log.newgame</source>
        <extracomment>The other player started a new game over a running one or an open question.</extracomment>
        <translation>:: %1 begint een nieuw spel</translation>
    </message>
    <message>
        <source>:log.draw</source>
        <translation>:: Gelijkspel</translation>
    </message>
    <message>
        <source>:log.pastecut</source>
        <extracomment>A paste into the chat input was longer than a line of the log: %1 the characters kept.</extracomment>
        <translation>:: Het geplakte bericht is ingekort tot %1 tekens</translation>
    </message>
    <message>
        <source>:log.notreading</source>
        <extracomment>The peer takes nothing in and much already waits for it: %1 its name.</extracomment>
        <translation>:: %1 leest niet mee: je bericht is niet verstuurd en staat nog in het invoerveld</translation>
    </message>
    <message>
        <source>:won</source>
        <translation>Je hebt gewonnen</translation>
    </message>
    <message>
        <source>:won.named</source>
        <extracomment>Two players at one window: whoever won, by name.</extracomment>
        <translation>%1 heeft gewonnen</translation>
    </message>
    <message>
        <source>:quit.local</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>:status.hint</source>
        <extracomment>The hint: %1 the column, %2 what it leads to. The hint, in the status bar until the next move: %1 the column, %2 what it brings.</extracomment>
        <translation>Tip: kolom %1 - %2</translation>
    </message>
    <message>
        <source>:hint.win</source>
        <translation>winst in %1 zetten</translation>
    </message>
    <message>
        <source>:hint.win1</source>
        <translation>winst in 1 zet</translation>
    </message>
    <message>
        <source>:hint.loss</source>
        <translation>verlies in %1 zetten</translation>
    </message>
    <message>
        <source>:hint.loss1</source>
        <translation>verlies in 1 zet</translation>
    </message>
    <message>
        <source>:hint.draw</source>
        <translation>gelijkspel</translation>
    </message>
    <message>
        <source>:hint.winsome</source>
        <extracomment>Early in the game the outcome may be known before the number of moves.</extracomment>
        <translation>winst</translation>
    </message>
    <message>
        <source>:hint.losssome</source>
        <translation>verlies</translation>
    </message>
    <message>
        <source>:hint.unclear</source>
        <extracomment>An opening the computer cannot see through yet: the column is its best guess.</extracomment>
        <translation>nog niet te overzien</translation>
    </message>
    <message>
        <source>:analysis</source>
        <extracomment>The analysis board, the review of a game, positions in and out.</extracomment>
        <translation>Anal&amp;yse</translation>
    </message>
    <message>
        <source>:review</source>
        <translation>&amp;Partij bekijken...</translation>
    </message>
    <message>
        <source>:copyposition</source>
        <translation>&amp;Kopieer stelling</translation>
    </message>
    <message>
        <source>:pasteposition</source>
        <translation>P&amp;lak stelling</translation>
    </message>
    <message>
        <source>:analysis.tip</source>
        <translation>Wat elke kolom waard is voor wie aan zet is: winst of verlies na zoveel eigen zetten, of gelijkspel. &quot;onbekend&quot; staat onder een kolom die in de tijd voor de analyse nog niet te overzien was; een paar zetten later lukt dat wel.</translation>
    </message>
    <message>
        <source>:analysis.win</source>
        <extracomment>Under a column: %1 the own moves until four is made, this one included.</extracomment>
        <translation>winst %1</translation>
    </message>
    <message>
        <source>:analysis.loss</source>
        <extracomment>%1 the own moves, this one included, before the other side makes four.</extracomment>
        <translation>verlies %1</translation>
    </message>
    <message>
        <source>:analysis.draw</source>
        <translation>gelijkspel</translation>
    </message>
    <message>
        <source>:analysis.winsome</source>
        <extracomment>Beyond the time the board allows: the outcome without its number of moves.</extracomment>
        <translation>winst</translation>
    </message>
    <message>
        <source>:analysis.losssome</source>
        <translation>verlies</translation>
    </message>
    <message>
        <source>:analysis.pending</source>
        <translation>…</translation>
    </message>
    <message>
        <source>:analysis.unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>:paste.invalid</source>
        <extracomment>A pasted text that is no position: %1 the reason.</extracomment>
        <translation>Dit is geen stelling: %1.

Een stelling is de reeks kolommen (1 tot en met 7) waarin vanaf het lege bord is gespeeld, bijvoorbeeld 4453.</translation>
    </message>
    <message>
        <source>:paste.empty</source>
        <translation>het klembord bevat geen tekst</translation>
    </message>
    <message>
        <source>:paste.toolong</source>
        <translation>de tekst is te lang voor een stelling (%1 tekens; een partij heeft hoogstens 42 zetten)</translation>
    </message>
    <message>
        <source>:paste.notacolumn</source>
        <extracomment>%1 the number of the move, %2 the character.</extracomment>
        <translation>zet %1 ('%2') is geen kolom 1-7</translation>
    </message>
    <message>
        <source>:paste.gamewon</source>
        <translation>zet %1 ('%2') komt na de winst: het spel was al uit</translation>
    </message>
    <message>
        <source>:paste.columnfull</source>
        <translation>zet %1 ('%2'): kolom %2 is vol</translation>
    </message>
    <message>
        <source>:paste.over</source>
        <translation>het spel is al uit: er is geen zet meer te spelen</translation>
    </message>
    <message>
        <source>:ask.endlocal</source>
        <translation>Het spel op deze computer stoppen?</translation>
    </message>
    <message>
        <source>:ask.disconnect</source>
        <translation>De verbinding met je tegenstander verbreken?</translation>
    </message>
    <message>
        <source>:lost</source>
        <translation>Je hebt verloren</translation>
    </message>
    <message>
        <source>:savegame</source>
        <extracomment>Saving and opening a game. The messages of a damaged file: %1 the line's number.</extracomment>
        <translation>Pa&amp;rtij opslaan...</translation>
    </message>
    <message>
        <source>:opengame</source>
        <translation>Partij op&amp;enen...</translation>
    </message>
    <message>
        <source>:savegame.title</source>
        <translation>Partij opslaan</translation>
    </message>
    <message>
        <source>:opengame.title</source>
        <translation>Partij openen</translation>
    </message>
    <message>
        <source>:savegame.filter</source>
        <extracomment>%1 the extension, without its dot.</extracomment>
        <translation>Vierkolom-partijen (*.%1)</translation>
    </message>
    <message>
        <source>:savegame.failed</source>
        <translation>De partij kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>:opengame.failed</source>
        <translation>Deze partij kan niet worden geopend: %1</translation>
    </message>
    <message>
        <source>:savedgame.toolarge</source>
        <translation>het bestand is te groot voor een partij</translation>
    </message>
    <message>
        <source>:savedgame.notutf8</source>
        <translation>het bestand is geen tekst (UTF-8)</translation>
    </message>
    <message>
        <source>:savedgame.notagame</source>
        <translation>het bestand is geen Vierkolom-partij</translation>
    </message>
    <message>
        <source>:savedgame.newer</source>
        <translation>de partij is opgeslagen door een nieuwere versie (formaat %1)</translation>
    </message>
    <message>
        <source>:savedgame.badline</source>
        <translation>regel %1 is geen 'naam: waarde'</translation>
    </message>
    <message>
        <source>:savedgame.twice</source>
        <extracomment>%2 the key that appears twice.</extracomment>
        <translation>regel %1: '%2' staat er twee keer in</translation>
    </message>
    <message>
        <source>:savedgame.noname</source>
        <translation>regel %1: de naam ontbreekt</translation>
    </message>
    <message>
        <source>:savedgame.nomoves</source>
        <translation>regel %1: de partij heeft geen zetten</translation>
    </message>
    <message>
        <source>:savedgame.badmoves</source>
        <extracomment>%2 the number of the first wrong move.</extracomment>
        <translation>regel %1: zet %2 is geen geldige zet</translation>
    </message>
    <message>
        <source>:savedgame.badresult</source>
        <translation>regel %1: de uitslag is niet 'first', 'second', 'draw' of 'unfinished'</translation>
    </message>
    <message>
        <source>:savedgame.wrongresult</source>
        <translation>regel %1: de uitslag past niet bij de zetten</translation>
    </message>
    <message>
        <source>:savedgame.missing</source>
        <extracomment>%1 the missing key.</extracomment>
        <translation>'%1' ontbreekt</translation>
    </message>
    <message>
        <source>:savedgame.cannotread</source>
        <translation>het bestand kan niet worden gelezen (%1)</translation>
    </message>
    <message>
        <source>:draw</source>
        <translation>Gelijkspel: het bord is vol en niemand heeft vier op een rij</translation>
    </message>
    <message>
        <source>:ask.stopgame</source>
        <translation>Weet je zeker dat je wilt stoppen met het huidige spel?</translation>
    </message>
    <message>
        <source>:ask.quit</source>
        <extracomment>Closing the window or Spel &gt; Stoppen while a game runs.</extracomment>
        <translation>Er is een spel bezig. Wil je toch stoppen?</translation>
    </message>
    <message>
        <source>:err.noport</source>
        <translation>Geen port opgegeven</translation>
    </message>
    <message>
        <source>:err.noaddress</source>
        <translation>geen adres opgegeven</translation>
    </message>
    <message>
        <source>:err.nohost</source>
        <translation>Kan host niet vinden</translation>
    </message>
    <message>
        <source>:err.portinuse</source>
        <translation>Die port is al in gebruik. Probeer te zoeken op een andere port</translation>
    </message>
    <message>
        <source>:err.startup</source>
        <extracomment>The socket library's own words, in English as its users always saw them.</extracomment>
        <translation>Unable to perform WSAStartup</translation>
    </message>
    <message>
        <source>:err.cleanup</source>
        <translation>Unable to perform WSACleanup</translation>
    </message>
    <message>
        <source>:err.accept</source>
        <translation>Unable to accept connection</translation>
    </message>
    <message>
        <source>:err.notinteger</source>
        <translation>'%1' is not a valid integer value.</translation>
    </message>
    <message>
        <source>:box.winsock</source>
        <translation>Winsock Error</translation>
    </message>
    <message>
        <source>:call.connectsocket</source>
        <extracomment>The call a socket error box names after "in function".</extracomment>
        <translation>Connect(Socket)</translation>
    </message>
    <message>
        <source>:call.connectselect</source>
        <translation>Connect(WSAASyncSelect)</translation>
    </message>
    <message>
        <source>:call.connect</source>
        <translation>Connect(Connect)</translation>
    </message>
    <message>
        <source>:call.listensocket</source>
        <translation>Listen(Socket)</translation>
    </message>
    <message>
        <source>:call.bind</source>
        <translation>Listen(Bind)</translation>
    </message>
    <message>
        <source>:call.listen</source>
        <translation>Listen(Listen)</translation>
    </message>
    <message>
        <source>:call.listenselect</source>
        <extracomment>"Liten" is deliberate: the box has always read so, and players quote it.</extracomment>
        <translation>Liten(WSAASyncSelect)</translation>
    </message>
    <message>
        <source>:call.close</source>
        <translation>Disconnect (closesocket)</translation>
    </message>
    <message>
        <source>:a11y.board</source>
        <extracomment>What a screen reader says of the board and the chat pane. %1 column, %2 row (1 at the bottom), %3 what the cell holds.</extracomment>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>:a11y.boardhelp</source>
        <translation>Cijfers 1 tot 7 of pijltjes en Enter: een stuk laten vallen</translation>
    </message>
    <message>
        <source>:a11y.column</source>
        <translation>kolom %1</translation>
    </message>
    <message>
        <source>:a11y.cell</source>
        <translation>kolom %1, rij %2: %3</translation>
    </message>
    <message>
        <source>:a11y.empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>:a11y.own</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>:a11y.opponent</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>:a11y.full</source>
        <translation>vol</translation>
    </message>
    <message>
        <source>:a11y.chatlog</source>
        <translation>Chatberichten</translation>
    </message>
    <message>
        <source>:a11y.chatinput</source>
        <translation>Chatbericht</translation>
    </message>
    <message>
        <source>:a11y.status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>:say.ownmove</source>
        <extracomment>Announced after a move: %1 column, %2 row; for the opponent's, %1 is the opponent's name. The turn or the result follows after a full stop.</extracomment>
        <translation>Jij: kolom %1, rij %2</translation>
    </message>
    <message>
        <source>:say.opponentmove</source>
        <translation>%1: kolom %2, rij %3</translation>
    </message>
    <message>
        <source>:say.draw</source>
        <translation>Gelijkspel</translation>
    </message>
    <message>
        <source>:say.newgame</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>:say.undo1</source>
        <extracomment>After an undo: one move, or %1 moves, taken back.</extracomment>
        <translation>Zet teruggenomen</translation>
    </message>
    <message>
        <source>:say.undo</source>
        <translation>%1 zetten teruggenomen</translation>
    </message>
    <message>
        <source>:status.listening.external</source>
        <extracomment>Inviting a friend on another network: the router's port mapping and the invitation link vierkolom://ADDRESS:PORT. While listening, once the router has opened the port: %1 host, %2 its address, %3 port (as today), %4 and %5 the address and port the world sees.</extracomment>
        <translation>Status: Zoeken naar een connectie: van buiten %4 op port %5, hier %1 (%2) op port %3</translation>
    </message>
    <message>
        <source>:status.listening.outside</source>
        <extracomment>The same while the host's own name is not known yet: %1 address, %2 port.</extracomment>
        <translation>Status: Zoeken naar een connectie: van buiten %1 op port %2</translation>
    </message>
    <message>
        <source>:log.mapped</source>
        <extracomment>%1 the address the world sees, %2 the port.</extracomment>
        <translation>:: De router heeft de port geopend: van buiten ben je te bereiken op %1 op port %2</translation>
    </message>
    <message>
        <source>:log.mappedother</source>
        <extracomment>%1 the port asked for, %2 the address the world sees, %3 the port given.</extracomment>
        <translation>:: Port %1 is op de router al in gebruik door een andere computer; de router gaf port %3: van buiten ben je te bereiken op %2 op port %3</translation>
    </message>
    <message>
        <source>:log.nogateway</source>
        <extracomment>%1 the listening port; :log.gatewayadvice follows each of these three.</extracomment>
        <translation>:: Geen router gevonden die port %1 kan openen (UPnP en NAT-PMP antwoorden niet): een speler buiten dit netwerk kan je nu niet bereiken.</translation>
    </message>
    <message>
        <source>:log.gatewayrefused</source>
        <translation>:: De router wil port %1 niet openen (UPnP of NAT-PMP staat uit, of het mag niet): een speler buiten dit netwerk kan je nu niet bereiken.</translation>
    </message>
    <message>
        <source>:log.gatewaynotpublic</source>
        <translation>:: De router heeft zelf geen adres op internet: er zit nog een router tussen (vaak die van de provider), dus port %1 openen helpt niet. Een speler buiten dit netwerk kan je nu niet bereiken.</translation>
    </message>
    <message>
        <source>:log.gatewayadvice</source>
        <translation>Laat de ander zoeken en maak zelf verbinding, zet op je router port %1 met de hand door naar deze computer, of speel via IPv6. Spelers op dit netwerk kunnen gewoon verbinden.</translation>
    </message>
    <message>
        <source>:log.visitor</source>
        <extracomment>A caller that closed, sent no game data or stayed silent before its first packet.</extracomment>
        <translation>:: Er kwam een verbinding binnen die geen Vierkolom speelde; er wordt verder gezocht</translation>
    </message>
    <message>
        <source>:log.invitation</source>
        <extracomment>%1 the link put on the clipboard.</extracomment>
        <translation>:: Uitnodiging gekopieerd: %1</translation>
    </message>
    <message>
        <source>:log.noinvitation</source>
        <translation>:: Er is nog geen adres om in een uitnodiging te zetten</translation>
    </message>
    <message>
        <source>:ask.invitation</source>
        <extracomment>Before connecting to a link or --connect: %1 address, %2 port.</extracomment>
        <translation>Verbinden met %1 op poort %2?</translation>
    </message>
    <message>
        <source>:rules</source>
        <translation>&amp;Spelregels</translation>
    </message>
    <message>
        <source>:practice</source>
        <extracomment>The menu of the coach.</extracomment>
        <translation>&amp;Oefenen</translation>
    </message>
    <message>
        <source>:learn</source>
        <extracomment>Practice menu: the positions where the player threw away a win or a draw, to find the better move.</extracomment>
        <translation>Leer van je &amp;fouten...</translation>
    </message>
    <message>
        <source>:puzzles</source>
        <extracomment>Practice menu: positions that win by force in a few moves.</extracomment>
        <translation>&amp;Puzzels...</translation>
    </message>
    <message>
        <source>:line</source>
        <extracomment>Practice menu (checkable): the line of best play shown on the board as numbered faint pieces.</extracomment>
        <translation>&amp;Winnende lijn tonen</translation>
    </message>
    <message>
        <source>:log.learn</source>
        <extracomment>In the chat log after a game lost or drawn at this computer.</extracomment>
        <translation>:: Leer van je fouten: Oefenen &gt; Leer van je fouten...</translation>
    </message>
    <message>
        <source>:log.pinhole</source>
        <extracomment>After :log.mapped: the IPv6 pinhole the router opened. %1 this machine's IPv6 address, %2 the listening port.</extracomment>
        <translation>Over IPv6 ook bereikbaar op [%1]:%2.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>:connect</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>:address</source>
        <extracomment>"Addres:" and "Post:" (below) are deliberate: the dialogs have always read so.</extracomment>
        <translation>Addres:</translation>
    </message>
    <message>
        <source>:port</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>:ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>:cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>:games.name</source>
        <extracomment>The games that others publish on the local network, beside the address.</extracomment>
        <translation>Spel van</translation>
    </message>
    <message>
        <source>:games.host</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>:games.port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>:games.none</source>
        <translation>Geen spellen gevonden op het netwerk</translation>
    </message>
    <message>
        <source>:games.unavailable</source>
        <extracomment>In place of the list when games on the network cannot be seen at all: %1 why.</extracomment>
        <translation>Spellen op het netwerk zijn niet te zien: %1.

Vul het adres en de poort van de andere speler in.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>:listen</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>:port</source>
        <translation>Post:</translation>
    </message>
    <message>
        <source>:ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>:cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>:log.unavailable</source>
        <extracomment>The log of finding games on the network (standard error); %1 the reason, in the words of the system's libraries.</extracomment>
        <translation>Spellen op het netwerk zijn niet te zien: %1</translation>
    </message>
    <message>
        <source>:log.notpublished</source>
        <translation>Het spel kon niet op het netwerk worden aangeboden: %1</translation>
    </message>
    <message>
        <source>:why.nobus</source>
        <translation>geen systeem-D-Bus (%1)</translation>
    </message>
    <message>
        <source>:why.nodaemon</source>
        <translation>de DNS-SD-dienst (avahi-daemon) draait niet</translation>
    </message>
    <message>
        <source>:why.noanswer</source>
        <translation>de DNS-SD-dienst (avahi-daemon) antwoordt niet (%1)</translation>
    </message>
    <message>
        <source>:why.notbuilt</source>
        <translation>gebouwd zonder Avahi</translation>
    </message>
    <message>
        <source>:nameless</source>
        <extracomment>The instance name of a game whose player gave no name.</extracomment>
        <translation>Vierkolom</translation>
    </message>
</context>
<context>
    <name>Invitation</name>
    <message>
        <source>:invitation.bad</source>
        <extracomment>A link that is no invitation: %1 the text, %2 what is wrong with it.</extracomment>
        <translation>'%1' is geen geldige uitnodiging: %2.</translation>
    </message>
    <message>
        <source>:invitation.otherscheme</source>
        <translation>een uitnodiging begint met vierkolom://</translation>
    </message>
    <message>
        <source>:invitation.noaddress</source>
        <translation>er staat geen adres in</translation>
    </message>
    <message>
        <source>:invitation.badaddress</source>
        <translation>het adres is geen IP-adres of computernaam (een IPv6-adres staat tussen [ en ])</translation>
    </message>
    <message>
        <source>:invitation.noport</source>
        <translation>er staat geen port in (vierkolom://ADRES:PORT)</translation>
    </message>
    <message>
        <source>:invitation.badport</source>
        <translation>de port is geen getal van 1 tot 65535</translation>
    </message>
    <message>
        <source>:invitation.trailing</source>
        <translation>na de port staat nog meer</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>:name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>:prompt</source>
        <translation>Voer je naam in:</translation>
    </message>
    <message>
        <source>:player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>:ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>:play_again</source>
        <translation>Nogmaals spelen</translation>
    </message>
    <message>
        <source>:message</source>
        <extracomment>The message is set by the code that shows the dialog; until then it is empty.</extracomment>
        <translation></translation>
    </message>
    <message>
        <source>:again</source>
        <translation>Nogmaals spelen</translation>
    </message>
    <message>
        <source>:quit</source>
        <translation>Verbinding verbroken</translation>
    </message>
</context>
<context>
    <name>TComputerDialog</name>
    <message>
        <source>:computer</source>
        <translation>Tegen de computer</translation>
    </message>
    <message>
        <source>:level</source>
        <translation>&amp;Niveau:</translation>
    </message>
    <message>
        <source>:level1</source>
        <translation>1 - Beginner</translation>
    </message>
    <message>
        <source>:level2</source>
        <translation>2 - Makkelijk</translation>
    </message>
    <message>
        <source>:level3</source>
        <translation>3 - Gemiddeld</translation>
    </message>
    <message>
        <source>:level4</source>
        <translation>4 - Gevorderd</translation>
    </message>
    <message>
        <source>:level5</source>
        <translation>5 - Sterk</translation>
    </message>
    <message>
        <source>:level6</source>
        <translation>6 - Meester</translation>
    </message>
    <message>
        <source>:level7</source>
        <translation>7 - Perfect</translation>
    </message>
    <message>
        <source>:youbegin</source>
        <translation>&amp;Jij begint</translation>
    </message>
    <message>
        <source>:computerbegins</source>
        <translation>De c&amp;omputer begint</translation>
    </message>
    <message>
        <source>:ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>:cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TStatisticsDialog</name>
    <message>
        <source>:statistics</source>
        <extracomment>Spel &gt; Statistieken...: the games over every run, per opponent.</extracomment>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>:opponent</source>
        <translation>Tegenstander</translation>
    </message>
    <message>
        <source>:won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>:drawn</source>
        <translation>Gelijk</translation>
    </message>
    <message>
        <source>:lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>:computer</source>
        <extracomment>%1 the level.</extracomment>
        <translation>Computer (niveau %1)</translation>
    </message>
    <message>
        <source>:twoplayers</source>
        <translation>Twee spelers op deze computer</translation>
    </message>
    <message>
        <source>:none</source>
        <translation>Nog geen spellen gespeeld.</translation>
    </message>
    <message>
        <source>:reset</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>:close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>:ask.reset</source>
        <translation>Alle statistieken wissen?</translation>
    </message>
</context>
<context>
    <name>TReviewDialog</name>
    <message>
        <source>:title</source>
        <extracomment>The review of a game.</extracomment>
        <translation>Partij bekijken</translation>
    </message>
    <message>
        <source>:moves</source>
        <translation>&amp;Zetten:</translation>
    </message>
    <message>
        <source>:start</source>
        <translation>Beginstelling</translation>
    </message>
    <message>
        <source>:move</source>
        <extracomment>%1 the number of the move, %2 who played it, %3 the column.</extracomment>
        <translation>%1. %2: kolom %3</translation>
    </message>
    <message>
        <source>:first</source>
        <translation>&amp;Begin</translation>
    </message>
    <message>
        <source>:back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>:forward</source>
        <translation>&amp;Verder</translation>
    </message>
    <message>
        <source>:last</source>
        <translation>&amp;Einde</translation>
    </message>
    <message>
        <source>:close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>:atstart</source>
        <extracomment>%1 the number of moves in the game.</extracomment>
        <translation>Beginstelling (%1 zetten)</translation>
    </message>
    <message>
        <source>:atmove</source>
        <translation>Na zet %1 van %2</translation>
    </message>
    <message>
        <source>:winaway</source>
        <extracomment>%1 the number of the move, %2 its column.</extracomment>
        <translation>zet %1 (kolom %2) gaf de winst weg</translation>
    </message>
    <message>
        <source>:drawaway</source>
        <translation>zet %1 (kolom %2) gaf het gelijkspel weg</translation>
    </message>
    <message>
        <source>:mark.winaway</source>
        <extracomment>Behind a move in the list.</extracomment>
        <translation>gaf de winst weg</translation>
    </message>
    <message>
        <source>:mark.drawaway</source>
        <translation>gaf het gelijkspel weg</translation>
    </message>
    <message>
        <source>:judging</source>
        <translation>De partij wordt doorgerekend…</translation>
    </message>
    <message>
        <source>:nochange</source>
        <translation>Geen zet veranderde de uitkomst.</translation>
    </message>
    <message>
        <source>:nochangeknown</source>
        <translation>Geen zet veranderde de uitkomst, voor zover na te gaan: de vroegste stellingen zijn te diep om door te rekenen.</translation>
    </message>
    <message>
        <source>:learn</source>
        <extracomment>Button: practise the positions where the game was thrown away.</extracomment>
        <translation>&amp;Leer van je fouten</translation>
    </message>
    <message>
        <source>:grades</source>
        <extracomment>How well one side played. %1 the name, %2 moves that kept the best result, %3 moves that kept the outcome but gave away time, %4 moves that changed the outcome.</extracomment>
        <translation>%1: ✓ %2 beste zetten, ≈ %3 trager, ✗ %4 veranderden de uitslag</translation>
    </message>
    <message>
        <source>:grades.unknown</source>
        <extracomment>After the grades: %1 moves that could not be judged in time.</extracomment>
        <translation>, %1 niet beoordeeld</translation>
    </message>
    <message>
        <source>:grading</source>
        <extracomment>While the exact scores of the moves are worked out.</extracomment>
        <translation>De zetten worden beoordeeld…</translation>
    </message>
</context>
<context>
    <name>TRulesDialog</name>
    <message>
        <source>:title</source>
        <extracomment>Help &gt; Spelregels. The rules as simple HTML: headings, paragraphs, a table of keys.</extracomment>
        <translation>Spelregels</translation>
    </message>
    <message>
        <source>:close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>:rules</source>
        <translation>&lt;h3&gt;Het spel&lt;/h3&gt;&lt;p&gt;Twee spelers laten om de beurt een steen in een van de zeven kolommen vallen. De steen zakt naar het laagste vrije vak van die kolom. Wie als eerste vier eigen stenen op een rij heeft, horizontaal, verticaal of diagonaal, wint. Is het bord vol (42 stenen) zonder vier op een rij, dan is het gelijkspel.&lt;/p&gt;&lt;p&gt;Je eigen stenen zijn geel, die van de tegenstander rood. Klik op het laagste vrije vak van een kolom om je steen daar te plaatsen (met &lt;i&gt;Spel &amp;gt; Klik in de hele kolom&lt;/i&gt; telt een klik overal in de kolom).&lt;/p&gt;&lt;h3&gt;Tegenstanders&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Tegen de computer&lt;/i&gt; speelt op zeven niveaus; op niveau 7 speelt de computer volmaakt. &lt;i&gt;Twee spelers op deze computer&lt;/i&gt; delen het bord. Via &lt;i&gt;Verbinding&lt;/i&gt; speel je tegen een andere Vierkolom: de een kiest &lt;i&gt;Zoeken...&lt;/i&gt;, de ander &lt;i&gt;Verbinden...&lt;/i&gt; met het adres en de poort. Naast het bord kun je chatten.&lt;/p&gt;&lt;h3&gt;Beter worden&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Oefenen &amp;gt; Leer van je fouten&lt;/i&gt; gaat terug naar elke stelling waarin je een winst of een gelijkspel weggaf en laat je een betere zet zoeken. &lt;i&gt;Oefenen &amp;gt; Puzzels&lt;/i&gt; heeft stellingen die je in twee tot vier zetten wint, hoe de tegenstander ook verdedigt. &lt;i&gt;Oefenen &amp;gt; Winnende lijn tonen&lt;/i&gt; zet de beste voortzetting als genummerde stenen op het bord.&lt;/p&gt;&lt;h3&gt;Toetsen&lt;/h3&gt;&lt;table cellspacing='4'&gt;&lt;tr&gt;&lt;td&gt;1 - 7&lt;/td&gt;&lt;td&gt;een steen in die kolom&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Links, Rechts, Home, End&lt;/td&gt;&lt;td&gt;de markering naar een andere kolom&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Enter, Spatie, Omlaag&lt;/td&gt;&lt;td&gt;een steen in de gemarkeerde kolom&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Tab&lt;/td&gt;&lt;td&gt;van het bord naar het chatveld en terug&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+N&lt;/td&gt;&lt;td&gt;nieuw spel&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Z, Ctrl+Shift+Z&lt;/td&gt;&lt;td&gt;zet terug, zet opnieuw (aan deze computer)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+H&lt;/td&gt;&lt;td&gt;tip&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+C, Ctrl+V&lt;/td&gt;&lt;td&gt;stelling kopiëren en plakken (als het bord de toetsen heeft)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F1&lt;/td&gt;&lt;td&gt;deze spelregels&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>TDemoDialog</name>
    <message>
        <source>:title</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>:note</source>
        <translation>De computer speelt tegen zichzelf. Een toets of een klik stopt de demo.</translation>
    </message>
    <message>
        <source>:first</source>
        <translation>&amp;Geel (begint):</translation>
    </message>
    <message>
        <source>:second</source>
        <translation>&amp;Rood:</translation>
    </message>
    <message>
        <source>:ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>:cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>:about</source>
        <translation>Informatie Vierkolom</translation>
    </message>
    <message>
        <source>:application</source>
        <translation>Vierkolom (Nederlandse versie)</translation>
    </message>
    <message>
        <source>:heading</source>
        <extracomment>The heading as the dialog builds it: %1 program, %2 edition.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>:edition</source>
        <translation>Nederlandse versie</translation>
    </message>
    <message>
        <source>:copyright</source>
        <translation>© 2026 Vierkolom-project</translation>
    </message>
    <message>
        <source>:byline</source>
        <comment>Label3</comment>
        <translation>Programma: Vierkolom-team</translation>
    </message>
    <message>
        <source>:web</source>
        <comment>Label4</comment>
        <translation>https://vierkolom.nl/</translation>
    </message>
    <message>
        <source>:byline</source>
        <comment>Label5</comment>
        <translation>Vertaling: Vierkolom-team</translation>
    </message>
    <message>
        <source>:web</source>
        <comment>Label6</comment>
        <translation>https://vierkolom.nl/nl/</translation>
    </message>
    <message>
        <source>:ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>:usage</source>
        <extracomment>Printed in the terminal, before any window: `vierkolom --help`. %1 the codes --lang takes (nl|en|...), %2 each code with its language's name.</extracomment>
        <translation>Gebruik: vierkolom [--lang %1]
        vierkolom [--lang %1] --connect ADRES[:PORT]
        vierkolom [--lang %1] vierkolom://ADRES:PORT
Vier op een rij tegen de computer (zeven niveaus), met z'n tweeën aan deze
computer of tegen een speler op het netwerk, met chat.

  --lang TAAL   de taal van het spel, wat de desktop ook zegt:
                %2
  -h, --help    deze hulp tonen en stoppen
  --version     de versie tonen en stoppen
  --demo        de computer speelt tegen zichzelf (een toets of klik stopt)
  PARTIJ        een opgeslagen partij (.vkpartij) openen om te bekijken
  --connect ADRES[:PORT], vierkolom://ADRES:PORT
                na de naam vragen of verbonden moet worden met ADRES op PORT
                (zonder port 1024); zo opent een klik op een uitnodiging het spel

De standaardopties van Qt (zoals -platform en -style) werken ook.
Instellingen: ~/.config/vierkolom/vierkolom.conf. Zie ook vierkolom(6).
</translation>
    </message>
    <message>
        <source>:unknownoption</source>
        <translation>vierkolom: onbekende optie '%1'
Zie 'vierkolom --help'.
</translation>
    </message>
    <message>
        <source>:unexpected</source>
        <translation>vierkolom: onverwacht argument '%1'
Zie 'vierkolom --help'.
</translation>
    </message>
    <message>
        <source>:badlanguage</source>
        <extracomment>--lang with a code the program has no language for: %1 the codes it takes (nl|en|...), %2 what was given, escaped.</extracomment>
        <translation>vierkolom: --lang kent alleen %1, niet '%2'
</translation>
    </message>
</context>
<context>
    <name>TLearnDialog</name>
    <message>
        <source>:title</source>
        <extracomment>Window title.</extracomment>
        <translation>Leer van je fouten</translation>
    </message>
    <message>
        <source>:judging</source>
        <extracomment>While the game is worked through.</extracomment>
        <translation>De partij wordt bekeken…</translation>
    </message>
    <message>
        <source>:none</source>
        <extracomment>%1 the player: no move of theirs changed the outcome.</extracomment>
        <translation>%1 gaf in deze partij geen winst of gelijkspel weg: hier valt niets te verbeteren.</translation>
    </message>
    <message>
        <source>:task.win</source>
        <extracomment>%1 the number of the move in the game.</extracomment>
        <translation>Zet %1: hier kon je winnen. Vind een betere zet.</translation>
    </message>
    <message>
        <source>:task.draw</source>
        <extracomment>%1 the number of the move in the game.</extracomment>
        <translation>Zet %1: hier kon je nog gelijkspelen. Vind een betere zet.</translation>
    </message>
    <message>
        <source>:count</source>
        <extracomment>%1 the task, %2 which mistake, %3 how many.</extracomment>
        <translation>%1 (%2 van %3)</translation>
    </message>
    <message>
        <source>:yourmove</source>
        <extracomment>Before the first try.</extracomment>
        <translation>Klik op een kolom of druk 1-7.</translation>
    </message>
    <message>
        <source>:full</source>
        <extracomment>%1 a column.</extracomment>
        <translation>Kolom %1 is vol.</translation>
    </message>
    <message>
        <source>:thinking</source>
        <extracomment>%1 the column tried, whose value is still being worked out.</extracomment>
        <translation>Kolom %1 … even rekenen.</translation>
    </message>
    <message>
        <source>:right.win</source>
        <extracomment>%1 the right column.</extracomment>
        <translation>Goed! Kolom %1 houdt de winst vast.</translation>
    </message>
    <message>
        <source>:right.draw</source>
        <extracomment>%1 the right column.</extracomment>
        <translation>Goed! Kolom %1 houdt het gelijkspel vast.</translation>
    </message>
    <message>
        <source>:wrong</source>
        <extracomment>%1 the column tried, %2 what it leads to (as Tip says it).</extracomment>
        <translation>Kolom %1 geeft %2. Probeer het nog eens.</translation>
    </message>
    <message>
        <source>:wrong.last</source>
        <extracomment>%1 the column tried, %2 what it leads to.</extracomment>
        <translation>Kolom %1 geeft %2.</translation>
    </message>
    <message>
        <source>:reveal.one</source>
        <extracomment>%1 the right column; the board shows the line that follows.</extracomment>
        <translation>De goede kolom is %1; de genummerde stenen tonen hoe het verder gaat.</translation>
    </message>
    <message>
        <source>:reveal.many</source>
        <extracomment>%1 the right columns, joined by :or.</extracomment>
        <translation>De goede kolommen zijn %1; de genummerde stenen tonen hoe het verder gaat.</translation>
    </message>
    <message>
        <source>:or</source>
        <extracomment>Joins the right columns.</extracomment>
        <translation> of </translation>
    </message>
    <message>
        <source>:done</source>
        <extracomment>%1 mistakes found, %2 mistakes in all.</extracomment>
        <translation>Klaar: je vond %1 van de %2 fouten.</translation>
    </message>
    <message>
        <source>:next</source>
        <extracomment>Button: the next mistake.</extracomment>
        <translation>&amp;Volgende</translation>
    </message>
    <message>
        <source>:close</source>
        <extracomment>Button.</extracomment>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>:a11y.answer</source>
        <extracomment>Accessible name of the line with the answer to a try.</extracomment>
        <translation>Antwoord</translation>
    </message>
    <message>
        <source>:none.both</source>
        <extracomment>Two players at one window: neither threw a win or a draw away.</extracomment>
        <translation>Niemand gaf in deze partij winst of gelijkspel weg: hier valt niets te verbeteren.</translation>
    </message>
    <message>
        <source>:none.known</source>
        <extracomment>%1 the player: no move of theirs changed the outcome where it could be worked out; the earliest positions were too deep.</extracomment>
        <translation>%1 gaf geen winst of gelijkspel weg, voor zover na te gaan: de vroegste stellingen zijn te diep om door te rekenen.</translation>
    </message>
    <message>
        <source>:none.both.known</source>
        <extracomment>Two players at one window: nobody threw a win or draw away where it could be worked out.</extracomment>
        <translation>Niemand gaf winst of gelijkspel weg, voor zover na te gaan: de vroegste stellingen zijn te diep om door te rekenen.</translation>
    </message>
</context>
<context>
    <name>TPuzzleDialog</name>
    <message>
        <source>:title</source>
        <extracomment>Window title.</extracomment>
        <translation>Puzzels</translation>
    </message>
    <message>
        <source>:heading</source>
        <extracomment>%1 the puzzle, %2 how many, %3 its difficulty 1-5.</extracomment>
        <translation>Puzzel %1 van %2 · moeilijkheid %3</translation>
    </message>
    <message>
        <source>:themes</source>
        <extracomment>After the heading: %1 the puzzle's themes.</extracomment>
        <translation> · %1</translation>
    </message>
    <message>
        <source>:theme.double-threat</source>
        <extracomment>A theme: two threats at once.</extracomment>
        <translation>dubbele dreiging</translation>
    </message>
    <message>
        <source>:theme.odd-row-zugzwang</source>
        <extracomment>A theme: the opponent must play under a threat on row 3 or 5.</extracomment>
        <translation>zetdwang op een oneven rij</translation>
    </message>
    <message>
        <source>:theme.forced-checks</source>
        <extracomment>A theme: every move threatens four.</extracomment>
        <translation>elke zet een dreiging</translation>
    </message>
    <message>
        <source>:task</source>
        <extracomment>%1 own moves to win, the winning one included.</extracomment>
        <translation>Jij bent aan zet (geel): win in %1 zetten, hoe de tegenstander ook verdedigt.</translation>
    </message>
    <message>
        <source>:good</source>
        <extracomment>%1 own moves still to make.</extracomment>
        <translation>Goed. De tegenstander denkt na… (nog %1 zetten)</translation>
    </message>
    <message>
        <source>:replied</source>
        <extracomment>%1 the defence's column, %2 own moves still to make.</extracomment>
        <translation>De tegenstander speelt kolom %1. Nog %2 zetten.</translation>
    </message>
    <message>
        <source>:wrong</source>
        <extracomment>%1 the column played.</extracomment>
        <translation>Kolom %1 wint niet op tijd. De genummerde stenen tonen hoe de tegenstander zich verdedigt.</translation>
    </message>
    <message>
        <source>:solved</source>
        <extracomment>The puzzle is solved.</extracomment>
        <translation>Opgelost! Vier op een rij.</translation>
    </message>
    <message>
        <source>:progress</source>
        <extracomment>%1 solved, %2 puzzles, %3 the run of puzzles solved at the first try, %4 the rating.</extracomment>
        <translation>Opgelost: %1 van %2 · reeks: %3 · rating: %4</translation>
    </message>
    <message>
        <source>:again</source>
        <extracomment>Button: the same puzzle from the start.</extracomment>
        <translation>&amp;Opnieuw</translation>
    </message>
    <message>
        <source>:next</source>
        <extracomment>Button: another puzzle.</extracomment>
        <translation>&amp;Volgende</translation>
    </message>
    <message>
        <source>:close</source>
        <extracomment>Button.</extracomment>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>:a11y.task</source>
        <extracomment>Accessible name of the line with the task and the answers.</extracomment>
        <translation>Opdracht</translation>
    </message>
</context>
</TS>
