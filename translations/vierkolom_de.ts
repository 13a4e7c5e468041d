<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TForm1</name>
    <message>
        <source>:apptitle</source>
        <translation>Vierkolom</translation>
    </message>
    <message>
        <source>:game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>:new</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>:exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>:computer</source>
        <translation>Gegen den &amp;Computer...</translation>
    </message>
    <message>
        <source>:twoplayers</source>
        <translation>Zwei Spieler an &amp;diesem Computer</translation>
    </message>
    <message>
        <source>:hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>:connection</source>
        <translation>&amp;Verbindung</translation>
    </message>
    <message>
        <source>:connect</source>
        <translation>&amp;Verbinden...</translation>
    </message>
    <message>
        <source>:disconnect</source>
        <translation>Verbindung &amp;trennen</translation>
    </message>
    <message>
        <source>:listen</source>
        <translation>Auf Mitspieler &amp;warten...</translation>
    </message>
    <message>
        <source>:stoplistening</source>
        <translation>Warten &amp;beenden</translation>
    </message>
    <message>
        <source>:copyinvitation</source>
        <translation>&amp;Einladung kopieren</translation>
    </message>
    <message>
        <source>:help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>:about</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>:animation</source>
        <extracomment>A check item: pieces fall into place, or appear at once.</extracomment>
        <translation>An&amp;imation</translation>
    </message>
    <message>
        <source>:theme</source>
        <extracomment>A submenu: how the board looks, one radio item per theme.</extracomment>
        <translation>Ausse&amp;hen</translation>
    </message>
    <message>
        <source>:theme.classic</source>
        <extracomment>The board as it always was: blue, white holes, yellow and red pieces.</extracomment>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>:theme.highcontrast</source>
        <extracomment>Black board, holes ringed in white, bright pieces.</extracomment>
        <translation>&amp;Hoher Kontrast</translation>
    </message>
    <message>
        <source>:theme.colourblind</source>
        <extracomment>Colours told apart by colour-blind players, and a cross in the opponent's pieces.</extracomment>
        <translation>&amp;Farbenblind-freundlich</translation>
    </message>
    <message>
        <source>:theme.desktop</source>
        <extracomment>Dark when the desktop is dark; the classic look on a light desktop.</extracomment>
        <translation>&amp;Dunkel auf dunklem Desktop</translation>
    </message>
    <message>
        <source>:sound</source>
        <extracomment>A check item: sounds for a piece landing, a game's end and a chat line from the other player.</extracomment>
        <translation>&amp;Geräusche</translation>
    </message>
    <message>
        <source>:clickanywhere</source>
        <extracomment>A check item: a click anywhere in a column drops into its lowest empty hole; off, only a click on that hole does.</extracomment>
        <translation>K&amp;lick irgendwo in der Spalte</translation>
    </message>
    <message>
        <source>:undo</source>
        <extracomment>Undo and redo of moves at this computer; the keys are Ctrl+Z and Ctrl+Shift+Z.</extracomment>
        <translation>Zug &amp;zurücknehmen</translation>
    </message>
    <message>
        <source>:redo</source>
        <translation>Zug &amp;wiederholen</translation>
    </message>
    <message>
        <source>:alternate</source>
        <extracomment>A check item: the first move alternates between games at this computer.</extracomment>
        <translation>&amp;Abwechselnd beginnen</translation>
    </message>
    <message>
        <source>:statistics</source>
        <translation>&amp;Statistik...</translation>
    </message>
    <message>
        <source>:status.notconnected</source>
        <extracomment>Status bar: %1 address, %2 port, %3 the game's state.</extracomment>
        <translation>Status: Nicht verbunden</translation>
    </message>
    <message>
        <source>:status.connected</source>
        <translation>Status: Verbunden mit %1 auf Port %2 - %3</translation>
    </message>
    <message>
        <source>:status.connecting</source>
        <translation>Status: Warte auf die Verbindung</translation>
    </message>
    <message>
        <source>:status.local</source>
        <extracomment>A game at this computer: %1 which one, %2 the game's state.</extracomment>
        <translation>Status: %1 - %2</translation>
    </message>
    <message>
        <source>:title.computer</source>
        <translation>Spiel gegen den Computer (Stufe %1)</translation>
    </message>
    <message>
        <source>:title.twoplayers</source>
        <translation>Zwei Spieler an diesem Computer</translation>
    </message>
    <message>
        <source>:computername</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>:player2</source>
        <extracomment>The second player at this computer when they give no name.</extracomment>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>:names</source>
        <translation>Na&amp;men ändern...</translation>
    </message>
    <message>
        <source>:demo</source>
        <translation>Dem&amp;o...</translation>
    </message>
    <message>
        <source>:title.demo</source>
        <extracomment>The demo: %1 the level of the side that begins, %2 the other's.</extracomment>
        <translation>Demo: Stufe %1 gegen Stufe %2 (eine Taste oder ein Klick beendet sie)</translation>
    </message>
    <message>
        <source>:demo.player</source>
        <translation>Computer %1</translation>
    </message>
    <message>
        <source>:log.namelater</source>
        <translation>:: Dein neuer Name gilt ab der nächsten Verbindung</translation>
    </message>
    <message>
        <source>:player2.same</source>
        <extracomment>The second player's name when it is the first player's own (%1).</extracomment>
        <translation>%1 (2)</translation>
    </message>
    <message>
        <source>:status.listening</source>
        <extracomment>%1 host name, %2 its first address, %3 port.</extracomment>
        <translation>Status: Warte auf Mitspieler: %1 (%2) auf Port %3</translation>
    </message>
    <message>
        <source>:game.none</source>
        <translation>Kein Spiel</translation>
    </message>
    <message>
        <source>:game.stopped</source>
        <translation>Spiel beendet</translation>
    </message>
    <message>
        <source>:game.ownturn</source>
        <translation>Du bist am Zug</translation>
    </message>
    <message>
        <source>:game.opponentturn</source>
        <translation>%1 ist am Zug</translation>
    </message>
    <message>
        <source>:game.thinking</source>
        <extracomment>The computer's turn once it has lasted a moment.</extracomment>
        <translation>%1 überlegt…</translation>
    </message>
    <message>
        <source>:score</source>
        <extracomment>Own name, own wins, opponent's name, opponent's wins.</extracomment>
        <translation>%1 %2 - %3 %4</translation>
    </message>
    <message>
        <source>:nobody</source>
        <extracomment>The opponent's name until the opponent gives one.</extracomment>
        <translation>niemand</translation>
    </message>
    <message>
        <source>:log.chat</source>
        <extracomment>The chat log: a line typed here, and the notices about the opponent.</extracomment>
        <translatorcomment>Crosses the wire: the other player's copy shows this line as it arrives. Keep it as it is.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>:log.quit</source>
        <translation>:: %1 hat das Spiel verlassen</translation>
    </message>
    <message>
        <source>:log.lost</source>
        <translation>:: Die Verbindung zu %1 ist abgebrochen: keine Antwort mehr</translation>
    </message>
    <message>
        <source>:log.named</source>
        <translation>:: Du bist jetzt mit %1 verbunden</translation>
    </message>
    <message>
        <source>:log.closed</source>
        <extracomment>The other copy closed the connection without saying it stopped.</extracomment>
        <translation>:: Die Verbindung zu %1 wurde getrennt</translation>
    </message>
    <message>
        <source>:log.newgame</source>
        <extracomment>The other player started a new game over a running one or an open question.</extracomment>
        <translation>:: %1 beginnt ein neues Spiel</translation>
    </message>
    <message>
        <source>:log.draw</source>
        <translation>:: Unentschieden</translation>
    </message>
    <message>
        <source>:log.pastecut</source>
        <extracomment>A paste into the chat input was longer than a line of the log: %1 the characters kept.</extracomment>
        <translation>:: Der eingefügte Text wurde auf %1 Zeichen gekürzt</translation>
    </message>
    <message>
        <source>:log.notreading</source>
        <extracomment>The peer takes nothing in and much already waits for it: %1 its name.</extracomment>
        <translation>:: %1 liest nicht mit: deine Nachricht wurde nicht gesendet und steht noch im Eingabefeld</translation>
    </message>
    <message>
        <source>:won</source>
        <translation>Du hast gewonnen</translation>
    </message>
    <message>
        <source>:won.named</source>
        <extracomment>Two players at one window: whoever won, by name.</extracomment>
        <translation>%1 hat gewonnen</translation>
    </message>
    <message>
        <source>:quit.local</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>:status.hint</source>
        <extracomment>The hint: %1 the column, %2 what it leads to. The hint, in the status bar until the next move: %1 the column, %2 what it brings.</extracomment>
        <translation>Tipp: Spalte %1 - %2</translation>
    </message>
    <message>
        <source>:hint.win</source>
        <translation>Gewinn in %1 Zügen</translation>
    </message>
    <message>
        <source>:hint.win1</source>
        <translation>Gewinn in 1 Zug</translation>
    </message>
    <message>
        <source>:hint.loss</source>
        <translation>Verlust in %1 Zügen</translation>
    </message>
    <message>
        <source>:hint.loss1</source>
        <translation>Verlust in 1 Zug</translation>
    </message>
    <message>
        <source>:hint.draw</source>
        <translation>Remis</translation>
    </message>
    <message>
        <source>:hint.winsome</source>
        <extracomment>Early in the game the outcome may be known before the number of moves.</extracomment>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>:hint.losssome</source>
        <translation>Verlust</translation>
    </message>
    <message>
        <source>:hint.unclear</source>
        <extracomment>An opening the computer cannot see through yet: the column is its best guess.</extracomment>
        <translation>noch nicht abzusehen</translation>
    </message>
    <message>
        <source>:analysis</source>
        <extracomment>The analysis board, the review of a game, positions in and out.</extracomment>
        <translation>Anal&amp;yse</translation>
    </message>
    <message>
        <source>:review</source>
        <translation>&amp;Partie nachspielen...</translation>
    </message>
    <message>
        <source>:copyposition</source>
        <translation>Stellung &amp;kopieren</translation>
    </message>
    <message>
        <source>:pasteposition</source>
        <translation>Stellung &amp;einfügen</translation>
    </message>
    <message>
        <source>:analysis.tip</source>
        <translation>Was jede Spalte für den Spieler am Zug wert ist: Gewinn oder Verlust nach so vielen eigenen Zügen, oder Remis. &quot;unbekannt&quot; steht unter einer Spalte, die die Analyse in ihrer Zeit nicht durchrechnen konnte; ein paar Züge später gelingt das.</translation>
    </message>
    <message>
        <source>:analysis.win</source>
        <extracomment>Under a column: %1 the own moves until four is made, this one included.</extracomment>
        <translation>Gewinn %1</translation>
    </message>
    <message>
        <source>:analysis.loss</source>
        <extracomment>%1 the own moves, this one included, before the other side makes four.</extracomment>
        <translation>Verlust %1</translation>
    </message>
    <message>
        <source>:analysis.draw</source>
        <translation>Remis</translation>
    </message>
    <message>
        <source>:analysis.winsome</source>
        <extracomment>Beyond the time the board allows: the outcome without its number of moves.</extracomment>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>:analysis.losssome</source>
        <translation>Verlust</translation>
    </message>
    <message>
        <source>:analysis.pending</source>
        <translation>…</translation>
    </message>
    <message>
        <source>:analysis.unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>:paste.invalid</source>
        <extracomment>A pasted text that is no position: %1 the reason.</extracomment>
        <translation>Das ist keine Stellung: %1.

Eine Stellung ist die Folge der Spalten (1 bis 7), in die vom leeren Brett aus gespielt wurde, zum Beispiel 4453.</translation>
    </message>
    <message>
        <source>:paste.empty</source>
        <translation>die Zwischenablage enthält keinen Text</translation>
    </message>
    <message>
        <source>:paste.toolong</source>
        <translation>der Text ist zu lang für eine Stellung (%1 Zeichen; eine Partie hat höchstens 42 Züge)</translation>
    </message>
    <message>
        <source>:paste.notacolumn</source>
        <extracomment>%1 the number of the move, %2 the character.</extracomment>
        <translation>Zug %1 ('%2') ist keine Spalte 1-7</translation>
    </message>
    <message>
        <source>:paste.gamewon</source>
        <translation>Zug %1 ('%2') kommt nach dem Sieg: das Spiel war schon aus</translation>
    </message>
    <message>
        <source>:paste.columnfull</source>
        <translation>Zug %1 ('%2'): Spalte %2 ist voll</translation>
    </message>
    <message>
        <source>:paste.over</source>
        <translation>das Spiel ist schon aus: es gibt keinen Zug mehr</translation>
    </message>
    <message>
        <source>:ask.endlocal</source>
        <translation>Das Spiel an diesem Computer beenden?</translation>
    </message>
    <message>
        <source>:ask.disconnect</source>
        <translation>Die Verbindung zu deinem Gegner trennen?</translation>
    </message>
    <message>
        <source>:lost</source>
        <translation>Du hast verloren</translation>
    </message>
    <message>
        <source>:savegame</source>
        <extracomment>Saving and opening a game. The messages of a damaged file: %1 the line's number.</extracomment>
        <translation>Partie speiche&amp;rn...</translation>
    </message>
    <message>
        <source>:opengame</source>
        <translation>Partie ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>:savegame.title</source>
        <translation>Partie speichern</translation>
    </message>
    <message>
        <source>:opengame.title</source>
        <translation>Partie öffnen</translation>
    </message>
    <message>
        <source>:savegame.filter</source>
        <extracomment>%1 the extension, without its dot.</extracomment>
        <translation>Vierkolom-Partien (*.%1)</translation>
    </message>
    <message>
        <source>:savegame.failed</source>
        <translation>Die Partie konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>:opengame.failed</source>
        <translation>Diese Partie lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>:savedgame.toolarge</source>
        <translation>die Datei ist zu groß für eine Partie</translation>
    </message>
    <message>
        <source>:savedgame.notutf8</source>
        <translation>die Datei ist kein Text (UTF-8)</translation>
    </message>
    <message>
        <source>:savedgame.notagame</source>
        <translation>die Datei ist keine Vierkolom-Partie</translation>
    </message>
    <message>
        <source>:savedgame.newer</source>
        <translation>die Partie wurde von einer neueren Version gespeichert (Format %1)</translation>
    </message>
    <message>
        <source>:savedgame.badline</source>
        <translation>Zeile %1 hat nicht die Form 'Name: Wert'</translation>
    </message>
    <message>
        <source>:savedgame.twice</source>
        <extracomment>%2 the key that appears twice.</extracomment>
        <translation>Zeile %1: '%2' steht zweimal darin</translation>
    </message>
    <message>
        <source>:savedgame.noname</source>
        <translation>Zeile %1: der Name fehlt</translation>
    </message>
    <message>
        <source>:savedgame.nomoves</source>
        <translation>Zeile %1: die Partie hat keine Züge</translation>
    </message>
    <message>
        <source>:savedgame.badmoves</source>
        <extracomment>%2 the number of the first wrong move.</extracomment>
        <translation>Zeile %1: Zug %2 ist kein gültiger Zug</translation>
    </message>
    <message>
        <source>:savedgame.badresult</source>
        <translation>Zeile %1: das Ergebnis ist nicht 'first', 'second', 'draw' oder 'unfinished'</translation>
    </message>
    <message>
        <source>:savedgame.wrongresult</source>
        <translation>Zeile %1: das Ergebnis passt nicht zu den Zügen</translation>
    </message>
    <message>
        <source>:savedgame.missing</source>
        <extracomment>%1 the missing key.</extracomment>
        <translation>'%1' fehlt</translation>
    </message>
    <message>
        <source>:savedgame.cannotread</source>
        <translation>die Datei lässt sich nicht lesen (%1)</translation>
    </message>
    <message>
        <source>:draw</source>
        <translation>Unentschieden: das Brett ist voll und niemand hat vier in einer Reihe</translation>
    </message>
    <message>
        <source>:ask.stopgame</source>
        <translation>Willst du das laufende Spiel wirklich beenden?</translation>
    </message>
    <message>
        <source>:ask.quit</source>
        <extracomment>Closing the window or Spel &gt; Stoppen while a game runs.</extracomment>
        <translation>Ein Spiel läuft noch. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>:err.noport</source>
        <translation>Kein Port angegeben</translation>
    </message>
    <message>
        <source>:err.noaddress</source>
        <translation>Keine Adresse angegeben</translation>
    </message>
    <message>
        <source>:err.nohost</source>
        <translation>Host nicht gefunden</translation>
    </message>
    <message>
        <source>:err.portinuse</source>
        <translation>Dieser Port ist schon belegt. Warte auf einem anderen Port auf Mitspieler</translation>
    </message>
    <message>
        <source>:err.startup</source>
        <extracomment>The socket library's own words, in English as its users always saw them.</extracomment>
        <translatorcomment>Kept in English, as in every edition: the socket library's own words.</translatorcomment>
        <translation>Unable to perform WSAStartup</translation>
    </message>
    <message>
        <source>:err.cleanup</source>
        <translatorcomment>Kept in English, as in every edition: the socket library's own words.</translatorcomment>
        <translation>Unable to perform WSACleanup</translation>
    </message>
    <message>
        <source>:err.accept</source>
        <translatorcomment>Kept in English, as in every edition: the socket library's own words.</translatorcomment>
        <translation>Unable to accept connection</translation>
    </message>
    <message>
        <source>:err.notinteger</source>
        <translatorcomment>Kept in English, as in every edition: the platform's standard error box.</translatorcomment>
        <translation>'%1' is not a valid integer value.</translation>
    </message>
    <message>
        <source>:box.winsock</source>
        <translatorcomment>Kept in English, as in every edition: the socket library's own words.</translatorcomment>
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
        <translatorcomment>Kept as every edition has it: players quote the box as it reads.</translatorcomment>
        <translation>Liten(WSAASyncSelect)</translation>
    </message>
    <message>
        <source>:call.close</source>
        <translation>Disconnect (closesocket)</translation>
    </message>
    <message>
        <source>:a11y.board</source>
        <extracomment>What a screen reader says of the board and the chat pane. %1 column, %2 row (1 at the bottom), %3 what the cell holds.</extracomment>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>:a11y.boardhelp</source>
        <translation>Ziffern 1 bis 7 oder Pfeiltasten und Eingabe: einen Stein einwerfen</translation>
    </message>
    <message>
        <source>:a11y.column</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>:a11y.cell</source>
        <translation>Spalte %1, Reihe %2: %3</translation>
    </message>
    <message>
        <source>:a11y.empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>:a11y.own</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>:a11y.opponent</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>:a11y.full</source>
        <translation>voll</translation>
    </message>
    <message>
        <source>:a11y.chatlog</source>
        <translation>Chatnachrichten</translation>
    </message>
    <message>
        <source>:a11y.chatinput</source>
        <translation>Chatnachricht</translation>
    </message>
    <message>
        <source>:a11y.status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>:say.ownmove</source>
        <extracomment>Announced after a move: %1 column, %2 row; for the opponent's, %1 is the opponent's name. The turn or the result follows after a full stop.</extracomment>
        <translation>Du: Spalte %1, Reihe %2</translation>
    </message>
    <message>
        <source>:say.opponentmove</source>
        <translation>%1: Spalte %2, Reihe %3</translation>
    </message>
    <message>
        <source>:say.draw</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>:say.newgame</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>:say.undo1</source>
        <extracomment>After an undo: one move, or %1 moves, taken back.</extracomment>
        <translation>Zug zurückgenommen</translation>
    </message>
    <message>
        <source>:say.undo</source>
        <translation>%1 Züge zurückgenommen</translation>
    </message>
    <message>
        <source>:status.listening.external</source>
        <extracomment>Inviting a friend on another network: the router's port mapping and the invitation link vierkolom://ADDRESS:PORT. While listening, once the router has opened the port: %1 host, %2 its address, %3 port (as today), %4 and %5 the address and port the world sees.</extracomment>
        <translation>Status: Warte auf Mitspieler: von außen %4 auf Port %5, hier %1 (%2) auf Port %3</translation>
    </message>
    <message>
        <source>:status.listening.outside</source>
        <extracomment>The same while the host's own name is not known yet: %1 address, %2 port.</extracomment>
        <translation>Status: Warte auf Mitspieler: von außen %1 auf Port %2</translation>
    </message>
    <message>
        <source>:log.mapped</source>
        <extracomment>%1 the address the world sees, %2 the port.</extracomment>
        <translation>:: Der Router hat den Port geöffnet: von außen bist du unter %1 auf Port %2 erreichbar</translation>
    </message>
    <message>
        <source>:log.mappedother</source>
        <extracomment>%1 the port asked for, %2 the address the world sees, %3 the port given.</extracomment>
        <translation>:: Port %1 ist auf dem Router schon von einem anderen Computer belegt; der Router gab Port %3: von außen bist du unter %2 auf Port %3 erreichbar</translation>
    </message>
    <message>
        <source>:log.nogateway</source>
        <extracomment>%1 the listening port; :log.gatewayadvice follows each of these three.</extracomment>
        <translation>:: Kein Router gefunden, der Port %1 öffnen kann (UPnP und NAT-PMP antworten nicht): ein Spieler außerhalb dieses Netzwerks kann dich jetzt nicht erreichen.</translation>
    </message>
    <message>
        <source>:log.gatewayrefused</source>
        <translation>:: Der Router will Port %1 nicht öffnen (UPnP oder NAT-PMP ist aus oder nicht erlaubt): ein Spieler außerhalb dieses Netzwerks kann dich jetzt nicht erreichen.</translation>
    </message>
    <message>
        <source>:log.gatewaynotpublic</source>
        <translation>:: Der Router hat selbst keine Adresse im Internet: es steht noch ein Router dazwischen (oft der des Providers), also hilft es nicht, Port %1 zu öffnen. Ein Spieler außerhalb dieses Netzwerks kann dich jetzt nicht erreichen.</translation>
    </message>
    <message>
        <source>:log.gatewayadvice</source>
        <translation>Lass den anderen warten und verbinde dich selbst, leite Port %1 am Router von Hand an diesen Computer weiter, oder spiele über IPv6. Spieler in diesem Netzwerk können sich wie immer verbinden.</translation>
    </message>
    <message>
        <source>:log.visitor</source>
        <extracomment>A caller that closed, sent no game data or stayed silent before its first packet.</extracomment>
        <translation>:: Eine Verbindung kam herein, die kein Vierkolom spielte; es wird weiter gewartet</translation>
    </message>
    <message>
        <source>:log.invitation</source>
        <extracomment>%1 the link put on the clipboard.</extracomment>
        <translation>:: Einladung kopiert: %1</translation>
    </message>
    <message>
        <source>:log.noinvitation</source>
        <translation>:: Es gibt noch keine Adresse für eine Einladung</translation>
    </message>
    <message>
        <source>:ask.invitation</source>
        <extracomment>Before connecting to a link or --connect: %1 address, %2 port.</extracomment>
        <translation>Mit %1 auf Port %2 verbinden?</translation>
    </message>
    <message>
        <source>:rules</source>
        <translation>&amp;Spielregeln</translation>
    </message>
    <message>
        <source>:practice</source>
        <extracomment>The menu of the coach.</extracomment>
        <translation>Ü&amp;ben</translation>
    </message>
    <message>
        <source>:learn</source>
        <extracomment>Practice menu: the positions where the player threw away a win or a draw, to find the better move.</extracomment>
        <translation>Aus &amp;Fehlern lernen...</translation>
    </message>
    <message>
        <source>:puzzles</source>
        <extracomment>Practice menu: positions that win by force in a few moves.</extracomment>
        <translation>&amp;Rätsel...</translation>
    </message>
    <message>
        <source>:line</source>
        <extracomment>Practice menu (checkable): the line of best play shown on the board as numbered faint pieces.</extracomment>
        <translation>&amp;Gewinnlinie zeigen</translation>
    </message>
    <message>
        <source>:log.learn</source>
        <extracomment>In the chat log after a game lost or drawn at this computer.</extracomment>
        <translation>:: Aus Fehlern lernen: Üben &gt; Aus Fehlern lernen...</translation>
    </message>
    <message>
        <source>:log.pinhole</source>
        <extracomment>After :log.mapped: the IPv6 pinhole the router opened. %1 this machine's IPv6 address, %2 the listening port.</extracomment>
        <translation>Über IPv6 auch erreichbar unter [%1]:%2.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>:connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>:address</source>
        <extracomment>"Addres:" and "Post:" (below) are deliberate: the dialogs have always read so.</extracomment>
        <translation>Adresse:</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>:games.name</source>
        <extracomment>The games that others publish on the local network, beside the address.</extracomment>
        <translation>Spiel von</translation>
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
        <translation>Keine Spiele im Netzwerk gefunden</translation>
    </message>
    <message>
        <source>:games.unavailable</source>
        <extracomment>In place of the list when games on the network cannot be seen at all: %1 why.</extracomment>
        <translation>Spiele im Netzwerk sind nicht zu sehen: %1.

Gib die Adresse und den Port des anderen Spielers ein.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>:listen</source>
        <translation>Auf Mitspieler warten</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>:log.unavailable</source>
        <extracomment>The log of finding games on the network (standard error); %1 the reason, in the words of the system's libraries.</extracomment>
        <translation>Spiele im Netzwerk sind nicht zu sehen: %1</translation>
    </message>
    <message>
        <source>:log.notpublished</source>
        <translation>Das Spiel konnte nicht im Netzwerk angeboten werden: %1</translation>
    </message>
    <message>
        <source>:why.nobus</source>
        <translation>kein System-D-Bus (%1)</translation>
    </message>
    <message>
        <source>:why.nodaemon</source>
        <translation>der DNS-SD-Dienst (avahi-daemon) läuft nicht</translation>
    </message>
    <message>
        <source>:why.noanswer</source>
        <translation>der DNS-SD-Dienst (avahi-daemon) antwortet nicht (%1)</translation>
    </message>
    <message>
        <source>:why.notbuilt</source>
        <translation>ohne Avahi gebaut</translation>
    </message>
    <message>
        <source>:nameless</source>
        <extracomment>The instance name of a game whose player gave no name.</extracomment>
        <translatorcomment>Crosses the network: other copies list the game under this name. Keep it as it is.</translatorcomment>
        <translation>Vierkolom</translation>
    </message>
</context>
<context>
    <name>Invitation</name>
    <message>
        <source>:invitation.bad</source>
        <extracomment>A link that is no invitation: %1 the text, %2 what is wrong with it.</extracomment>
        <translation>'%1' ist keine gültige Einladung: %2.</translation>
    </message>
    <message>
        <source>:invitation.otherscheme</source>
        <translation>eine Einladung beginnt mit vierkolom://</translation>
    </message>
    <message>
        <source>:invitation.noaddress</source>
        <translation>es steht keine Adresse darin</translation>
    </message>
    <message>
        <source>:invitation.badaddress</source>
        <translation>die Adresse ist weder eine IP-Adresse noch ein Computername (eine IPv6-Adresse steht zwischen [ und ])</translation>
    </message>
    <message>
        <source>:invitation.noport</source>
        <translation>es steht kein Port darin (vierkolom://ADRESSE:PORT)</translation>
    </message>
    <message>
        <source>:invitation.badport</source>
        <translation>der Port ist keine Zahl von 1 bis 65535</translation>
    </message>
    <message>
        <source>:invitation.trailing</source>
        <translation>nach dem Port steht noch mehr</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>:name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>:prompt</source>
        <translation>Gib deinen Namen ein:</translation>
    </message>
    <message>
        <source>:player</source>
        <translation>Spieler</translation>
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
        <translation>Noch einmal spielen</translation>
    </message>
    <message>
        <source>:message</source>
        <extracomment>The message is set by the code that shows the dialog; until then it is empty.</extracomment>
        <translation></translation>
    </message>
    <message>
        <source>:again</source>
        <translation>Noch einmal spielen</translation>
    </message>
    <message>
        <source>:quit</source>
        <translation>Verbindung trennen</translation>
    </message>
</context>
<context>
    <name>TComputerDialog</name>
    <message>
        <source>:computer</source>
        <translation>Gegen den Computer</translation>
    </message>
    <message>
        <source>:level</source>
        <translation>&amp;Stufe:</translation>
    </message>
    <message>
        <source>:level1</source>
        <translation>1 - Anfänger</translation>
    </message>
    <message>
        <source>:level2</source>
        <translation>2 - Leicht</translation>
    </message>
    <message>
        <source>:level3</source>
        <translation>3 - Mittel</translation>
    </message>
    <message>
        <source>:level4</source>
        <translation>4 - Fortgeschritten</translation>
    </message>
    <message>
        <source>:level5</source>
        <translation>5 - Stark</translation>
    </message>
    <message>
        <source>:level6</source>
        <translation>6 - Meister</translation>
    </message>
    <message>
        <source>:level7</source>
        <translation>7 - Perfekt</translation>
    </message>
    <message>
        <source>:youbegin</source>
        <translation>&amp;Du beginnst</translation>
    </message>
    <message>
        <source>:computerbegins</source>
        <translation>Der C&amp;omputer beginnt</translation>
    </message>
    <message>
        <source>:ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>:cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TStatisticsDialog</name>
    <message>
        <source>:statistics</source>
        <extracomment>Spel &gt; Statistieken...: the games over every run, per opponent.</extracomment>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>:opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>:won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>:drawn</source>
        <translation>Remis</translation>
    </message>
    <message>
        <source>:lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>:computer</source>
        <extracomment>%1 the level.</extracomment>
        <translation>Computer (Stufe %1)</translation>
    </message>
    <message>
        <source>:twoplayers</source>
        <translation>Zwei Spieler an diesem Computer</translation>
    </message>
    <message>
        <source>:none</source>
        <translation>Noch keine Spiele gespielt.</translation>
    </message>
    <message>
        <source>:reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>:close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>:ask.reset</source>
        <translation>Die ganze Statistik zurücksetzen?</translation>
    </message>
</context>
<context>
    <name>TReviewDialog</name>
    <message>
        <source>:title</source>
        <extracomment>The review of a game.</extracomment>
        <translation>Partie nachspielen</translation>
    </message>
    <message>
        <source>:moves</source>
        <translation>&amp;Züge:</translation>
    </message>
    <message>
        <source>:start</source>
        <translation>Ausgangsstellung</translation>
    </message>
    <message>
        <source>:move</source>
        <extracomment>%1 the number of the move, %2 who played it, %3 the column.</extracomment>
        <translation>%1. %2: Spalte %3</translation>
    </message>
    <message>
        <source>:first</source>
        <translation>&amp;Anfang</translation>
    </message>
    <message>
        <source>:back</source>
        <translation>Zu&amp;rück</translation>
    </message>
    <message>
        <source>:forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>:last</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>:close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>:atstart</source>
        <extracomment>%1 the number of moves in the game.</extracomment>
        <translation>Ausgangsstellung (%1 Züge)</translation>
    </message>
    <message>
        <source>:atmove</source>
        <translation>Nach Zug %1 von %2</translation>
    </message>
    <message>
        <source>:winaway</source>
        <extracomment>%1 the number of the move, %2 its column.</extracomment>
        <translation>Zug %1 (Spalte %2) hat den Gewinn verschenkt</translation>
    </message>
    <message>
        <source>:drawaway</source>
        <translation>Zug %1 (Spalte %2) hat das Remis verschenkt</translation>
    </message>
    <message>
        <source>:mark.winaway</source>
        <extracomment>Behind a move in the list.</extracomment>
        <translation>verschenkte den Gewinn</translation>
    </message>
    <message>
        <source>:mark.drawaway</source>
        <translation>verschenkte das Remis</translation>
    </message>
    <message>
        <source>:judging</source>
        <translation>Die Partie wird durchgerechnet…</translation>
    </message>
    <message>
        <source>:nochange</source>
        <translation>Kein Zug hat den Ausgang verändert.</translation>
    </message>
    <message>
        <source>:nochangeknown</source>
        <translation>Kein Zug hat den Ausgang verändert, soweit sich das prüfen lässt: die frühesten Stellungen sind zu tief, um sie durchzurechnen.</translation>
    </message>
    <message>
        <source>:learn</source>
        <extracomment>Button: practise the positions where the game was thrown away.</extracomment>
        <translation>Aus &amp;Fehlern lernen</translation>
    </message>
    <message>
        <source>:grades</source>
        <extracomment>How well one side played. %1 the name, %2 moves that kept the best result, %3 moves that kept the outcome but gave away time, %4 moves that changed the outcome.</extracomment>
        <translation>%1: ✓ %2 beste Züge, ≈ %3 langsamer, ✗ %4 änderten den Ausgang</translation>
    </message>
    <message>
        <source>:grades.unknown</source>
        <extracomment>After the grades: %1 moves that could not be judged in time.</extracomment>
        <translation>, %1 nicht bewertet</translation>
    </message>
    <message>
        <source>:grading</source>
        <extracomment>While the exact scores of the moves are worked out.</extracomment>
        <translation>Die Züge werden bewertet…</translation>
    </message>
</context>
<context>
    <name>TRulesDialog</name>
    <message>
        <source>:title</source>
        <extracomment>Help &gt; Spelregels. The rules as simple HTML: headings, paragraphs, a table of keys.</extracomment>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>:close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>:rules</source>
        <translation>&lt;h3&gt;Das Spiel&lt;/h3&gt;&lt;p&gt;Zwei Spieler werfen abwechselnd einen Stein in eine der sieben Spalten. Der Stein fällt auf das unterste freie Feld dieser Spalte. Wer zuerst vier eigene Steine in einer Reihe hat, waagerecht, senkrecht oder diagonal, gewinnt. Ist das Brett voll (42 Steine) ohne vier in einer Reihe, endet das Spiel unentschieden.&lt;/p&gt;&lt;p&gt;Deine eigenen Steine sind gelb, die des Gegners rot. Klicke auf das unterste freie Feld einer Spalte, um deinen Stein dorthin zu setzen (mit &lt;i&gt;Spiel &amp;gt; Klick irgendwo in der Spalte&lt;/i&gt; zählt ein Klick überall in der Spalte).&lt;/p&gt;&lt;h3&gt;Gegner&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Gegen den Computer&lt;/i&gt; spielt auf sieben Stufen; auf Stufe 7 spielt der Computer perfekt. &lt;i&gt;Zwei Spieler an diesem Computer&lt;/i&gt; teilen sich das Brett. Über &lt;i&gt;Verbindung&lt;/i&gt; spielst du gegen ein anderes Vierkolom: einer wählt &lt;i&gt;Auf Mitspieler warten...&lt;/i&gt;, der andere &lt;i&gt;Verbinden...&lt;/i&gt; mit Adresse und Port. Neben dem Brett könnt ihr chatten.&lt;/p&gt;&lt;h3&gt;Besser werden&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Üben &amp;gt; Aus Fehlern lernen&lt;/i&gt; geht zu jeder Stellung zurück, in der du einen Gewinn oder ein Remis verschenkt hast, und lässt dich einen besseren Zug suchen. &lt;i&gt;Üben &amp;gt; Rätsel&lt;/i&gt; enthält Stellungen, die du in zwei bis vier Zügen gewinnst, wie auch immer der Gegner verteidigt. &lt;i&gt;Üben &amp;gt; Gewinnlinie zeigen&lt;/i&gt; stellt die beste Fortsetzung als nummerierte Steine aufs Brett.&lt;/p&gt;&lt;h3&gt;Tasten&lt;/h3&gt;&lt;table cellspacing='4'&gt;&lt;tr&gt;&lt;td&gt;1 - 7&lt;/td&gt;&lt;td&gt;ein Stein in diese Spalte&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Links, Rechts, Pos1, Ende&lt;/td&gt;&lt;td&gt;die Markierung auf eine andere Spalte&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Eingabe, Leertaste, Runter&lt;/td&gt;&lt;td&gt;ein Stein in die markierte Spalte&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Tab&lt;/td&gt;&lt;td&gt;vom Brett ins Chatfeld und zurück&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg+N&lt;/td&gt;&lt;td&gt;neues Spiel&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg+Z, Strg+Umschalt+Z&lt;/td&gt;&lt;td&gt;Zug zurücknehmen, wiederholen (an diesem Computer)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg+H&lt;/td&gt;&lt;td&gt;Tipp&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg+C, Strg+V&lt;/td&gt;&lt;td&gt;Stellung kopieren und einfügen (wenn das Brett die Tasten hat)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F1&lt;/td&gt;&lt;td&gt;diese Spielregeln&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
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
        <translation>Der Computer spielt gegen sich selbst. Eine Taste oder ein Klick beendet die Demo.</translation>
    </message>
    <message>
        <source>:first</source>
        <translation>&amp;Gelb (beginnt):</translation>
    </message>
    <message>
        <source>:second</source>
        <translation>&amp;Rot:</translation>
    </message>
    <message>
        <source>:ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>:cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>:about</source>
        <translation>Über Vierkolom</translation>
    </message>
    <message>
        <source>:application</source>
        <translation>Vierkolom (deutsche Version)</translation>
    </message>
    <message>
        <source>:heading</source>
        <extracomment>The heading as the dialog builds it: %1 program, %2 edition.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>:edition</source>
        <translation>Deutsche Version</translation>
    </message>
    <message>
        <source>:copyright</source>
        <translation>© 2026 Vierkolom-Projekt</translation>
    </message>
    <message>
        <source>:byline</source>
        <comment>Label3</comment>
        <translation>Programm: Vierkolom-Team</translation>
    </message>
    <message>
        <source>:web</source>
        <comment>Label4</comment>
        <translation>https://vierkolom.nl/</translation>
    </message>
    <message>
        <source>:byline</source>
        <comment>Label5</comment>
        <translation>Übersetzung: Vierkolom-Team</translation>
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
        <translation>Aufruf: vierkolom [--lang %1]
        vierkolom [--lang %1] --connect ADRESSE[:PORT]
        vierkolom [--lang %1] vierkolom://ADRESSE:PORT
Vier gewinnt gegen den Computer (sieben Stufen), zu zweit an diesem
Computer oder gegen einen Spieler im Netzwerk, mit Chat.

  --lang CODE   die Sprache des Spiels, egal was der Desktop sagt:
                %2
  -h, --help    diese Hilfe zeigen und beenden
  --version     die Version zeigen und beenden
  --demo        der Computer spielt gegen sich selbst (Taste oder Klick beendet)
  DATEI         eine gespeicherte Partie (.vkpartij) zum Nachspielen öffnen
  --connect ADRESSE[:PORT], vierkolom://ADRESSE:PORT
                nach dem Namen fragen, ob mit ADRESSE auf PORT verbunden
                werden soll (ohne Port 1024); so öffnet ein Klick auf eine
                Einladung das Spiel

Die Standardoptionen von Qt (wie -platform und -style) gehen auch.
Einstellungen: ~/.config/vierkolom/vierkolom.conf. Siehe auch vierkolom(6).
</translation>
    </message>
    <message>
        <source>:unknownoption</source>
        <translation>vierkolom: unbekannte Option '%1'
Siehe 'vierkolom --help'.
</translation>
    </message>
    <message>
        <source>:unexpected</source>
        <translation>vierkolom: unerwartetes Argument '%1'
Siehe 'vierkolom --help'.
</translation>
    </message>
    <message>
        <source>:badlanguage</source>
        <extracomment>--lang with a code the program has no language for: %1 the codes it takes (nl|en|...), %2 what was given, escaped.</extracomment>
        <translation>vierkolom: --lang kennt nur %1, nicht '%2'
</translation>
    </message>
</context>
<context>
    <name>TLearnDialog</name>
    <message>
        <source>:title</source>
        <extracomment>Window title.</extracomment>
        <translation>Aus Fehlern lernen</translation>
    </message>
    <message>
        <source>:judging</source>
        <extracomment>While the game is worked through.</extracomment>
        <translation>Die Partie wird durchgesehen…</translation>
    </message>
    <message>
        <source>:none</source>
        <extracomment>%1 the player: no move of theirs changed the outcome.</extracomment>
        <translation>%1 hat in dieser Partie keinen Gewinn und kein Remis verschenkt: hier gibt es nichts zu verbessern.</translation>
    </message>
    <message>
        <source>:task.win</source>
        <extracomment>%1 the number of the move in the game.</extracomment>
        <translation>Zug %1: hier konntest du gewinnen. Finde einen besseren Zug.</translation>
    </message>
    <message>
        <source>:task.draw</source>
        <extracomment>%1 the number of the move in the game.</extracomment>
        <translation>Zug %1: hier konntest du noch Remis halten. Finde einen besseren Zug.</translation>
    </message>
    <message>
        <source>:count</source>
        <extracomment>%1 the task, %2 which mistake, %3 how many.</extracomment>
        <translation>%1 (%2 von %3)</translation>
    </message>
    <message>
        <source>:yourmove</source>
        <extracomment>Before the first try.</extracomment>
        <translation>Klicke auf eine Spalte oder drücke 1-7.</translation>
    </message>
    <message>
        <source>:full</source>
        <extracomment>%1 a column.</extracomment>
        <translation>Spalte %1 ist voll.</translation>
    </message>
    <message>
        <source>:thinking</source>
        <extracomment>%1 the column tried, whose value is still being worked out.</extracomment>
        <translation>Spalte %1 … wird berechnet.</translation>
    </message>
    <message>
        <source>:right.win</source>
        <extracomment>%1 the right column.</extracomment>
        <translation>Richtig! Spalte %1 hält den Gewinn.</translation>
    </message>
    <message>
        <source>:right.draw</source>
        <extracomment>%1 the right column.</extracomment>
        <translation>Richtig! Spalte %1 hält das Remis.</translation>
    </message>
    <message>
        <source>:wrong</source>
        <extracomment>%1 the column tried, %2 what it leads to (as Tip says it).</extracomment>
        <translation>Spalte %1 ergibt %2. Versuche es noch einmal.</translation>
    </message>
    <message>
        <source>:wrong.last</source>
        <extracomment>%1 the column tried, %2 what it leads to.</extracomment>
        <translation>Spalte %1 ergibt %2.</translation>
    </message>
    <message>
        <source>:reveal.one</source>
        <extracomment>%1 the right column; the board shows the line that follows.</extracomment>
        <translation>Die richtige Spalte ist %1; die nummerierten Steine zeigen, wie es weitergeht.</translation>
    </message>
    <message>
        <source>:reveal.many</source>
        <extracomment>%1 the right columns, joined by :or.</extracomment>
        <translation>Die richtigen Spalten sind %1; die nummerierten Steine zeigen, wie es weitergeht.</translation>
    </message>
    <message>
        <source>:or</source>
        <extracomment>Joins the right columns.</extracomment>
        <translation> oder </translation>
    </message>
    <message>
        <source>:done</source>
        <extracomment>%1 mistakes found, %2 mistakes in all.</extracomment>
        <translation>Fertig: du hast %1 von %2 Fehlern gefunden.</translation>
    </message>
    <message>
        <source>:next</source>
        <extracomment>Button: the next mistake.</extracomment>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>:close</source>
        <extracomment>Button.</extracomment>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>:a11y.answer</source>
        <extracomment>Accessible name of the line with the answer to a try.</extracomment>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>:none.both</source>
        <extracomment>Two players at one window: neither threw a win or a draw away.</extracomment>
        <translation>Niemand hat in dieser Partie einen Gewinn oder ein Remis verschenkt: hier gibt es nichts zu verbessern.</translation>
    </message>
    <message>
        <source>:none.known</source>
        <extracomment>%1 the player: no move of theirs changed the outcome where it could be worked out; the earliest positions were too deep.</extracomment>
        <translation>%1 hat keinen Gewinn und kein Remis verschenkt, soweit sich das feststellen lässt: die frühesten Stellungen sind zu tief, um sie durchzurechnen.</translation>
    </message>
    <message>
        <source>:none.both.known</source>
        <extracomment>Two players at one window: nobody threw a win or draw away where it could be worked out.</extracomment>
        <translation>Niemand hat einen Gewinn oder ein Remis verschenkt, soweit sich das feststellen lässt: die frühesten Stellungen sind zu tief, um sie durchzurechnen.</translation>
    </message>
</context>
<context>
    <name>TPuzzleDialog</name>
    <message>
        <source>:title</source>
        <extracomment>Window title.</extracomment>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>:heading</source>
        <extracomment>%1 the puzzle, %2 how many, %3 its difficulty 1-5.</extracomment>
        <translation>Rätsel %1 von %2 · Schwierigkeit %3</translation>
    </message>
    <message>
        <source>:themes</source>
        <extracomment>After the heading: %1 the puzzle's themes.</extracomment>
        <translation> · %1</translation>
    </message>
    <message>
        <source>:theme.double-threat</source>
        <extracomment>A theme: two threats at once.</extracomment>
        <translation>Doppeldrohung</translation>
    </message>
    <message>
        <source>:theme.odd-row-zugzwang</source>
        <extracomment>A theme: the opponent must play under a threat on row 3 or 5.</extracomment>
        <translation>Zugzwang auf einer ungeraden Reihe</translation>
    </message>
    <message>
        <source>:theme.forced-checks</source>
        <extracomment>A theme: every move threatens four.</extracomment>
        <translation>Drohung mit jedem Zug</translation>
    </message>
    <message>
        <source>:task</source>
        <extracomment>%1 own moves to win, the winning one included.</extracomment>
        <translation>Du bist am Zug (gelb): gewinne in %1 Zügen, wie auch immer der Gegner verteidigt.</translation>
    </message>
    <message>
        <source>:good</source>
        <extracomment>%1 own moves still to make.</extracomment>
        <translation>Gut. Der Gegner überlegt… (noch %1 Züge)</translation>
    </message>
    <message>
        <source>:replied</source>
        <extracomment>%1 the defence's column, %2 own moves still to make.</extracomment>
        <translation>Der Gegner spielt Spalte %1. Noch %2 Züge.</translation>
    </message>
    <message>
        <source>:wrong</source>
        <extracomment>%1 the column played.</extracomment>
        <translation>Spalte %1 gewinnt nicht rechtzeitig. Die nummerierten Steine zeigen, wie der Gegner verteidigt.</translation>
    </message>
    <message>
        <source>:solved</source>
        <extracomment>The puzzle is solved.</extracomment>
        <translation>Gelöst! Vier in einer Reihe.</translation>
    </message>
    <message>
        <source>:progress</source>
        <extracomment>%1 solved, %2 puzzles, %3 the run of puzzles solved at the first try, %4 the rating.</extracomment>
        <translation>Gelöst: %1 von %2 · Serie: %3 · Wertung: %4</translation>
    </message>
    <message>
        <source>:again</source>
        <extracomment>Button: the same puzzle from the start.</extracomment>
        <translation>Noch&amp;mal</translation>
    </message>
    <message>
        <source>:next</source>
        <extracomment>Button: another puzzle.</extracomment>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>:close</source>
        <extracomment>Button.</extracomment>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>:a11y.task</source>
        <extracomment>Accessible name of the line with the task and the answers.</extracomment>
        <translation>Aufgabe</translation>
    </message>
</context>
</TS>
