<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TForm1</name>
    <message>
        <source>:apptitle</source>
        <translation>Vierkolom</translation>
    </message>
    <message>
        <source>:game</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>:new</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>:exit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>:computer</source>
        <translation>Against the &amp;computer...</translation>
    </message>
    <message>
        <source>:twoplayers</source>
        <translation>T&amp;wo players at this computer</translation>
    </message>
    <message>
        <source>:hint</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>:connection</source>
        <translation>&amp;Connection</translation>
    </message>
    <message>
        <source>:connect</source>
        <translation>&amp;Connect...</translation>
    </message>
    <message>
        <source>:disconnect</source>
        <translation>&amp;Disconnect</translation>
    </message>
    <message>
        <source>:listen</source>
        <translation>&amp;Listen...</translation>
    </message>
    <message>
        <source>:stoplistening</source>
        <translation>&amp;Stop listening</translation>
    </message>
    <message>
        <source>:copyinvitation</source>
        <translation>Copy &amp;invitation</translation>
    </message>
    <message>
        <source>:help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>:about</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>:animation</source>
        <extracomment>A check item: pieces fall into place, or appear at once.</extracomment>
        <translation>&amp;Animation</translation>
    </message>
    <message>
        <source>:theme</source>
        <extracomment>A submenu: how the board looks, one radio item per theme.</extracomment>
        <translation>&amp;Theme</translation>
    </message>
    <message>
        <source>:theme.classic</source>
        <extracomment>The board as it always was: blue, white holes, yellow and red pieces.</extracomment>
        <translation>&amp;Classic</translation>
    </message>
    <message>
        <source>:theme.highcontrast</source>
        <extracomment>Black board, holes ringed in white, bright pieces.</extracomment>
        <translation>&amp;High contrast</translation>
    </message>
    <message>
        <source>:theme.colourblind</source>
        <extracomment>Colours told apart by colour-blind players, and a cross in the opponent's pieces.</extracomment>
        <translation>Colour-&amp;blind friendly</translation>
    </message>
    <message>
        <source>:theme.desktop</source>
        <extracomment>Dark when the desktop is dark; the classic look on a light desktop.</extracomment>
        <translation>&amp;Dark on a dark desktop</translation>
    </message>
    <message>
        <source>:sound</source>
        <extracomment>A check item: sounds for a piece landing, a game's end and a chat line from the other player.</extracomment>
        <translation>Sound &amp;effects</translation>
    </message>
    <message>
        <source>:clickanywhere</source>
        <extracomment>A check item: a click anywhere in a column drops into its lowest empty hole; off, only a click on that hole does.</extracomment>
        <translation>Clic&amp;k anywhere in a column</translation>
    </message>
    <message>
        <source>:undo</source>
        <extracomment>Undo and redo of moves at this computer; the keys are Ctrl+Z and Ctrl+Shift+Z.</extracomment>
        <translation>&amp;Undo move</translation>
    </message>
    <message>
        <source>:redo</source>
        <translation>&amp;Redo move</translation>
    </message>
    <message>
        <source>:alternate</source>
        <extracomment>A check item: the first move alternates between games at this computer.</extracomment>
        <translation>Alternate the &amp;first move</translation>
    </message>
    <message>
        <source>:statistics</source>
        <translation>&amp;Statistics...</translation>
    </message>
    <message>
        <source>:status.notconnected</source>
        <extracomment>Status bar: %1 address, %2 port, %3 the game's state.</extracomment>
        <translation>Status: Not connected</translation>
    </message>
    <message>
        <source>:status.connected</source>
        <translation>Status: Connected to %1 on port %2 - %3</translation>
    </message>
    <message>
        <source>:status.connecting</source>
        <translation>Status: Waiting for the connection</translation>
    </message>
    <message>
        <source>:status.local</source>
        <extracomment>A game at this computer: %1 which one, %2 the game's state.</extracomment>
        <translation>Status: %1 - %2</translation>
    </message>
    <message>
        <source>:title.computer</source>
        <translation>Game against the computer (level %1)</translation>
    </message>
    <message>
        <source>:title.twoplayers</source>
        <translation>Two players at this computer</translation>
    </message>
    <message>
        <source>:computername</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>:player2</source>
        <extracomment>The second player at this computer when they give no name.</extracomment>
        <translation>Player 2</translation>
    </message>
    <message>
        <source>:names</source>
        <translation>Change na&amp;mes...</translation>
    </message>
    <message>
        <source>:demo</source>
        <translation>&amp;Demo...</translation>
    </message>
    <message>
        <source>:title.demo</source>
        <extracomment>The demo: %1 the level of the side that begins, %2 the other's.</extracomment>
        <translation>Demo: level %1 against level %2 (a key or a click stops it)</translation>
    </message>
    <message>
        <source>:demo.player</source>
        <translation>Computer %1</translation>
    </message>
    <message>
        <source>:log.namelater</source>
        <translation>:: Your new name applies from the next connection</translation>
    </message>
    <message>
        <source>:player2.same</source>
        <extracomment>The second player's name when it is the first player's own (%1).</extracomment>
        <translation>%1 (2)</translation>
    </message>
    <message>
        <source>:status.listening</source>
        <extracomment>%1 host name, %2 its first address, %3 port.</extracomment>
        <translation>Status: Waiting for a player: %1 (%2) on port %3</translation>
    </message>
    <message>
        <source>:game.none</source>
        <translation>No game</translation>
    </message>
    <message>
        <source>:game.stopped</source>
        <translation>Game stopped</translation>
    </message>
    <message>
        <source>:game.ownturn</source>
        <translation>Your move</translation>
    </message>
    <message>
        <source>:game.opponentturn</source>
        <translatorcomment>Not "%1's": names ending in s read better this way.</translatorcomment>
        <translation>%1 to move</translation>
    </message>
    <message>
        <source>:game.thinking</source>
        <extracomment>The computer's turn once it has lasted a moment.</extracomment>
        <translation>%1 is thinking…</translation>
    </message>
    <message>
        <source>:score</source>
        <extracomment>Own name, own wins, opponent's name, opponent's wins.</extracomment>
        <translation>%1 %2 - %3 %4</translation>
    </message>
    <message>
        <source>:nobody</source>
        <extracomment>The opponent's name until the opponent gives one.</extracomment>
        <translation>nobody</translation>
    </message>
    <message>
        <source>:log.chat</source>
        <extracomment>The chat log: a line typed here, and the notices about the opponent.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>:log.quit</source>
        <translation>:: %1 has left</translation>
    </message>
    <message>
        <source>:log.lost</source>
        <translation>:: The connection to %1 was lost: no answer any more</translation>
    </message>
    <message>
        <source>:log.named</source>
        <translation>:: You are now connected to %1</translation>
    </message>
    <message>
        <source>:log.closed</source>
        <extracomment>The other copy closed the connection without saying it stopped.</extracomment>
        <translation>:: The connection to %1 was closed</translation>
    </message>
    <message>
        <source>:log.newgame</source>
        <extracomment>The other player started a new game over a running one or an open question.</extracomment>
        <translation>:: %1 starts a new game</translation>
    </message>
    <message>
        <source>:log.draw</source>
        <translation>:: Draw</translation>
    </message>
    <message>
        <source>:log.pastecut</source>
        <extracomment>A paste into the chat input was longer than a line of the log: %1 the characters kept.</extracomment>
        <translation>:: The pasted message was cut to %1 characters</translation>
    </message>
    <message>
        <source>:log.notreading</source>
        <extracomment>The peer takes nothing in and much already waits for it: %1 its name.</extracomment>
        <translation>:: %1 is not reading: your message was not sent and is still in the input</translation>
    </message>
    <message>
        <source>:won</source>
        <translation>You have won</translation>
    </message>
    <message>
        <source>:won.named</source>
        <extracomment>Two players at one window: whoever won, by name.</extracomment>
        <translation>%1 has won</translation>
    </message>
    <message>
        <source>:quit.local</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>:status.hint</source>
        <extracomment>The hint: %1 the column, %2 what it leads to. The hint, in the status bar until the next move: %1 the column, %2 what it brings.</extracomment>
        <translation>Hint: column %1 - %2</translation>
    </message>
    <message>
        <source>:hint.win</source>
        <translation>a win in %1 moves</translation>
    </message>
    <message>
        <source>:hint.win1</source>
        <translation>a win in 1 move</translation>
    </message>
    <message>
        <source>:hint.loss</source>
        <translation>a loss in %1 moves</translation>
    </message>
    <message>
        <source>:hint.loss1</source>
        <translation>a loss in 1 move</translation>
    </message>
    <message>
        <source>:hint.draw</source>
        <translation>a draw</translation>
    </message>
    <message>
        <source>:hint.winsome</source>
        <extracomment>Early in the game the outcome may be known before the number of moves.</extracomment>
        <translation>a win</translation>
    </message>
    <message>
        <source>:hint.losssome</source>
        <translation>a loss</translation>
    </message>
    <message>
        <source>:hint.unclear</source>
        <extracomment>An opening the computer cannot see through yet: the column is its best guess.</extracomment>
        <translation>too early to tell</translation>
    </message>
    <message>
        <source>:analysis</source>
        <extracomment>The analysis board, the review of a game, positions in and out.</extracomment>
        <translation>Anal&amp;ysis</translation>
    </message>
    <message>
        <source>:review</source>
        <translation>Re&amp;view the game...</translation>
    </message>
    <message>
        <source>:copyposition</source>
        <translation>C&amp;opy position</translation>
    </message>
    <message>
        <source>:pasteposition</source>
        <translation>&amp;Paste position</translation>
    </message>
    <message>
        <source>:analysis.tip</source>
        <translation>What each column is worth for the side to move: a win or a loss after so many own moves, or a draw. &quot;unknown&quot; stands under a column the analysis could not settle in its time; a few moves later it can.</translation>
    </message>
    <message>
        <source>:analysis.win</source>
        <extracomment>Under a column: %1 the own moves until four is made, this one included.</extracomment>
        <translation>win %1</translation>
    </message>
    <message>
        <source>:analysis.loss</source>
        <extracomment>%1 the own moves, this one included, before the other side makes four.</extracomment>
        <translation>loss %1</translation>
    </message>
    <message>
        <source>:analysis.draw</source>
        <translation>draw</translation>
    </message>
    <message>
        <source>:analysis.winsome</source>
        <extracomment>Beyond the time the board allows: the outcome without its number of moves.</extracomment>
        <translation>win</translation>
    </message>
    <message>
        <source>:analysis.losssome</source>
        <translation>loss</translation>
    </message>
    <message>
        <source>:analysis.pending</source>
        <translation>…</translation>
    </message>
    <message>
        <source>:analysis.unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>:paste.invalid</source>
        <extracomment>A pasted text that is no position: %1 the reason.</extracomment>
        <translation>This is no position: %1.

A position is the row of columns (1 to 7) played from the empty board, for example 4453.</translation>
    </message>
    <message>
        <source>:paste.empty</source>
        <translation>the clipboard holds no text</translation>
    </message>
    <message>
        <source>:paste.toolong</source>
        <translation>the text is too long for a position (%1 characters; a game has at most 42 moves)</translation>
    </message>
    <message>
        <source>:paste.notacolumn</source>
        <extracomment>%1 the number of the move, %2 the character.</extracomment>
        <translation>move %1 ('%2') is not a column 1-7</translation>
    </message>
    <message>
        <source>:paste.gamewon</source>
        <translation>move %1 ('%2') comes after the win: the game was already over</translation>
    </message>
    <message>
        <source>:paste.columnfull</source>
        <translation>move %1 ('%2'): column %2 is full</translation>
    </message>
    <message>
        <source>:paste.over</source>
        <translation>the game is over: there is no move left to play</translation>
    </message>
    <message>
        <source>:ask.endlocal</source>
        <translation>Stop the game at this computer?</translation>
    </message>
    <message>
        <source>:ask.disconnect</source>
        <translation>Disconnect from your opponent?</translation>
    </message>
    <message>
        <source>:lost</source>
        <translation>You have lost</translation>
    </message>
    <message>
        <source>:savegame</source>
        <extracomment>Saving and opening a game. The messages of a damaged file: %1 the line's number.</extracomment>
        <translation>Save &amp;game...</translation>
    </message>
    <message>
        <source>:opengame</source>
        <translation>&amp;Load game...</translation>
    </message>
    <message>
        <source>:savegame.title</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>:opengame.title</source>
        <translation>Open game</translation>
    </message>
    <message>
        <source>:savegame.filter</source>
        <extracomment>%1 the extension, without its dot.</extracomment>
        <translation>Vierkolom games (*.%1)</translation>
    </message>
    <message>
        <source>:savegame.failed</source>
        <translation>The game could not be saved: %1</translation>
    </message>
    <message>
        <source>:opengame.failed</source>
        <translation>This game cannot be opened: %1</translation>
    </message>
    <message>
        <source>:savedgame.toolarge</source>
        <translation>the file is too large for a game</translation>
    </message>
    <message>
        <source>:savedgame.notutf8</source>
        <translation>the file is not text (UTF-8)</translation>
    </message>
    <message>
        <source>:savedgame.notagame</source>
        <translation>the file is not a Vierkolom game</translation>
    </message>
    <message>
        <source>:savedgame.newer</source>
        <translation>the game was saved by a newer version (format %1)</translation>
    </message>
    <message>
        <source>:savedgame.badline</source>
        <translation>line %1 is not 'name: value'</translation>
    </message>
    <message>
        <source>:savedgame.twice</source>
        <extracomment>%2 the key that appears twice.</extracomment>
        <translation>line %1: '%2' appears twice</translation>
    </message>
    <message>
        <source>:savedgame.noname</source>
        <translation>line %1: the name is missing</translation>
    </message>
    <message>
        <source>:savedgame.nomoves</source>
        <translation>line %1: the game has no moves</translation>
    </message>
    <message>
        <source>:savedgame.badmoves</source>
        <extracomment>%2 the number of the first wrong move.</extracomment>
        <translation>line %1: move %2 is not a valid move</translation>
    </message>
    <message>
        <source>:savedgame.badresult</source>
        <translation>line %1: the result is not 'first', 'second', 'draw' or 'unfinished'</translation>
    </message>
    <message>
        <source>:savedgame.wrongresult</source>
        <translation>line %1: the result does not match the moves</translation>
    </message>
    <message>
        <source>:savedgame.missing</source>
        <extracomment>%1 the missing key.</extracomment>
        <translation>'%1' is missing</translation>
    </message>
    <message>
        <source>:savedgame.cannotread</source>
        <translation>the file cannot be read (%1)</translation>
    </message>
    <message>
        <source>:draw</source>
        <translation>A draw: the board is full and nobody has four in a row</translation>
    </message>
    <message>
        <source>:ask.stopgame</source>
        <translation>Are you sure you want to stop the current game?</translation>
    </message>
    <message>
        <source>:ask.quit</source>
        <extracomment>Closing the window or Spel &gt; Stoppen while a game runs.</extracomment>
        <translation>A game is under way. Quit anyway?</translation>
    </message>
    <message>
        <source>:err.noport</source>
        <translation>No port given</translation>
    </message>
    <message>
        <source>:err.noaddress</source>
        <translation>No address given</translation>
    </message>
    <message>
        <source>:err.nohost</source>
        <translation>Cannot find the host</translation>
    </message>
    <message>
        <source>:err.portinuse</source>
        <translation>That port is already in use. Try listening on another port</translation>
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
        <translatorcomment>Kept as the Dutch edition has it: players quote the box as it reads.</translatorcomment>
        <translation>Liten(WSAASyncSelect)</translation>
    </message>
    <message>
        <source>:call.close</source>
        <translation>Disconnect (closesocket)</translation>
    </message>
    <message>
        <source>:a11y.board</source>
        <extracomment>What a screen reader says of the board and the chat pane. %1 column, %2 row (1 at the bottom), %3 what the cell holds.</extracomment>
        <translation>Board</translation>
    </message>
    <message>
        <source>:a11y.boardhelp</source>
        <translation>Digits 1 to 7, or arrows and Enter: drop a piece</translation>
    </message>
    <message>
        <source>:a11y.column</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>:a11y.cell</source>
        <translation>column %1, row %2: %3</translation>
    </message>
    <message>
        <source>:a11y.empty</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>:a11y.own</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>:a11y.opponent</source>
        <translation>red</translation>
    </message>
    <message>
        <source>:a11y.full</source>
        <translation>full</translation>
    </message>
    <message>
        <source>:a11y.chatlog</source>
        <translation>Chat messages</translation>
    </message>
    <message>
        <source>:a11y.chatinput</source>
        <translation>Chat message</translation>
    </message>
    <message>
        <source>:a11y.status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>:say.ownmove</source>
        <extracomment>Announced after a move: %1 column, %2 row; for the opponent's, %1 is the opponent's name. The turn or the result follows after a full stop.</extracomment>
        <translation>You: column %1, row %2</translation>
    </message>
    <message>
        <source>:say.opponentmove</source>
        <translation>%1: column %2, row %3</translation>
    </message>
    <message>
        <source>:say.draw</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>:say.newgame</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>:say.undo1</source>
        <extracomment>After an undo: one move, or %1 moves, taken back.</extracomment>
        <translation>Move taken back</translation>
    </message>
    <message>
        <source>:say.undo</source>
        <translation>%1 moves taken back</translation>
    </message>
    <message>
        <source>:status.listening.external</source>
        <extracomment>Inviting a friend on another network: the router's port mapping and the invitation link vierkolom://ADDRESS:PORT. While listening, once the router has opened the port: %1 host, %2 its address, %3 port (as today), %4 and %5 the address and port the world sees.</extracomment>
        <translatorcomment>Inviting a friend on another network.</translatorcomment>
        <translation>Status: Listening for a connection: from outside %4 on port %5, here %1 (%2) on port %3</translation>
    </message>
    <message>
        <source>:status.listening.outside</source>
        <extracomment>The same while the host's own name is not known yet: %1 address, %2 port.</extracomment>
        <translation>Status: Listening for a connection: from outside %1 on port %2</translation>
    </message>
    <message>
        <source>:log.mapped</source>
        <extracomment>%1 the address the world sees, %2 the port.</extracomment>
        <translation>:: The router opened the port: from outside you can be reached at %1 on port %2</translation>
    </message>
    <message>
        <source>:log.mappedother</source>
        <extracomment>%1 the port asked for, %2 the address the world sees, %3 the port given.</extracomment>
        <translation>:: Port %1 is already used by another computer on the router; the router gave port %3: from outside you can be reached at %2 on port %3</translation>
    </message>
    <message>
        <source>:log.nogateway</source>
        <extracomment>%1 the listening port; :log.gatewayadvice follows each of these three.</extracomment>
        <translation>:: No router found that can open port %1 (UPnP and NAT-PMP do not answer): a player outside this network cannot reach you now.</translation>
    </message>
    <message>
        <source>:log.gatewayrefused</source>
        <translation>:: The router will not open port %1 (UPnP or NAT-PMP is switched off, or not allowed): a player outside this network cannot reach you now.</translation>
    </message>
    <message>
        <source>:log.gatewaynotpublic</source>
        <translation>:: The router has no address on the internet itself: another router stands in between (often the provider's), so opening port %1 does not help. A player outside this network cannot reach you now.</translation>
    </message>
    <message>
        <source>:log.gatewayadvice</source>
        <translation>Let the other player listen and connect yourself, forward port %1 on your router to this computer by hand, or play over IPv6. Players on this network can connect as always.</translation>
    </message>
    <message>
        <source>:log.visitor</source>
        <extracomment>A caller that closed, sent no game data or stayed silent before its first packet.</extracomment>
        <translation>:: A connection came in that was not a Vierkolom game; listening goes on</translation>
    </message>
    <message>
        <source>:log.invitation</source>
        <extracomment>%1 the link put on the clipboard.</extracomment>
        <translation>:: Invitation copied: %1</translation>
    </message>
    <message>
        <source>:log.noinvitation</source>
        <translation>:: There is no address to put in an invitation yet</translation>
    </message>
    <message>
        <source>:ask.invitation</source>
        <extracomment>Before connecting to a link or --connect: %1 address, %2 port.</extracomment>
        <translation>Connect to %1 on port %2?</translation>
    </message>
    <message>
        <source>:rules</source>
        <translation>&amp;Rules</translation>
    </message>
    <message>
        <source>:practice</source>
        <extracomment>The menu of the coach.</extracomment>
        <translation>&amp;Practice</translation>
    </message>
    <message>
        <source>:learn</source>
        <extracomment>Practice menu: the positions where the player threw away a win or a draw, to find the better move.</extracomment>
        <translation>&amp;Learn from your mistakes...</translation>
    </message>
    <message>
        <source>:puzzles</source>
        <extracomment>Practice menu: positions that win by force in a few moves.</extracomment>
        <translation>&amp;Puzzles...</translation>
    </message>
    <message>
        <source>:line</source>
        <extracomment>Practice menu (checkable): the line of best play shown on the board as numbered faint pieces.</extracomment>
        <translation>Show the &amp;winning line</translation>
    </message>
    <message>
        <source>:log.learn</source>
        <extracomment>In the chat log after a game lost or drawn at this computer.</extracomment>
        <translation>:: Learn from your mistakes: Practice &gt; Learn from your mistakes...</translation>
    </message>
    <message>
        <source>:log.pinhole</source>
        <extracomment>After :log.mapped: the IPv6 pinhole the router opened. %1 this machine's IPv6 address, %2 the listening port.</extracomment>
        <translation>Also reachable over IPv6 at [%1]:%2.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>:connect</source>
        <translation>Connect...</translation>
    </message>
    <message>
        <source>:address</source>
        <extracomment>"Addres:" and "Post:" (below) are deliberate: the dialogs have always read so.</extracomment>
        <translation>Address:</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>:games.name</source>
        <extracomment>The games that others publish on the local network, beside the address.</extracomment>
        <translation>Game of</translation>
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
        <translation>No games found on the network</translation>
    </message>
    <message>
        <source>:games.unavailable</source>
        <extracomment>In place of the list when games on the network cannot be seen at all: %1 why.</extracomment>
        <translation>Games on the network cannot be seen: %1.

Type the other player's address and port.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>:listen</source>
        <translation>Listen</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>:log.unavailable</source>
        <extracomment>The log of finding games on the network (standard error); %1 the reason, in the words of the system's libraries.</extracomment>
        <translation>Games on the network cannot be seen: %1</translation>
    </message>
    <message>
        <source>:log.notpublished</source>
        <translation>The game could not be offered on the network: %1</translation>
    </message>
    <message>
        <source>:why.nobus</source>
        <translation>no system D-Bus (%1)</translation>
    </message>
    <message>
        <source>:why.nodaemon</source>
        <translation>the DNS-SD service (avahi-daemon) is not running</translation>
    </message>
    <message>
        <source>:why.noanswer</source>
        <translation>the DNS-SD service (avahi-daemon) does not answer (%1)</translation>
    </message>
    <message>
        <source>:why.notbuilt</source>
        <translation>built without Avahi</translation>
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
        <translation>'%1' is not a valid invitation: %2.</translation>
    </message>
    <message>
        <source>:invitation.otherscheme</source>
        <translation>an invitation starts with vierkolom://</translation>
    </message>
    <message>
        <source>:invitation.noaddress</source>
        <translation>it holds no address</translation>
    </message>
    <message>
        <source>:invitation.badaddress</source>
        <translation>the address is no IP address or computer name (an IPv6 address goes between [ and ])</translation>
    </message>
    <message>
        <source>:invitation.noport</source>
        <translation>it holds no port (vierkolom://ADDRESS:PORT)</translation>
    </message>
    <message>
        <source>:invitation.badport</source>
        <translation>the port is not a number from 1 to 65535</translation>
    </message>
    <message>
        <source>:invitation.trailing</source>
        <translation>there is more after the port</translation>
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
        <translation>Enter your name:</translation>
    </message>
    <message>
        <source>:player</source>
        <translation>Player</translation>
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
        <translation>Play again</translation>
    </message>
    <message>
        <source>:message</source>
        <extracomment>The message is set by the code that shows the dialog; until then it is empty.</extracomment>
        <translation></translation>
    </message>
    <message>
        <source>:again</source>
        <translation>Play again</translation>
    </message>
    <message>
        <source>:quit</source>
        <translation>Disconnect</translation>
    </message>
</context>
<context>
    <name>TComputerDialog</name>
    <message>
        <source>:computer</source>
        <translation>Against the computer</translation>
    </message>
    <message>
        <source>:level</source>
        <translation>&amp;Level:</translation>
    </message>
    <message>
        <source>:level1</source>
        <translation>1 - Beginner</translation>
    </message>
    <message>
        <source>:level2</source>
        <translation>2 - Easy</translation>
    </message>
    <message>
        <source>:level3</source>
        <translation>3 - Medium</translation>
    </message>
    <message>
        <source>:level4</source>
        <translation>4 - Advanced</translation>
    </message>
    <message>
        <source>:level5</source>
        <translation>5 - Strong</translation>
    </message>
    <message>
        <source>:level6</source>
        <translation>6 - Master</translation>
    </message>
    <message>
        <source>:level7</source>
        <translation>7 - Perfect</translation>
    </message>
    <message>
        <source>:youbegin</source>
        <translation>&amp;You begin</translation>
    </message>
    <message>
        <source>:computerbegins</source>
        <translation>The c&amp;omputer begins</translation>
    </message>
    <message>
        <source>:ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>:cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TStatisticsDialog</name>
    <message>
        <source>:statistics</source>
        <extracomment>Spel &gt; Statistieken...: the games over every run, per opponent.</extracomment>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>:opponent</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>:won</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>:drawn</source>
        <translation>Drawn</translation>
    </message>
    <message>
        <source>:lost</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>:computer</source>
        <extracomment>%1 the level.</extracomment>
        <translation>Computer (level %1)</translation>
    </message>
    <message>
        <source>:twoplayers</source>
        <translation>Two players at this computer</translation>
    </message>
    <message>
        <source>:none</source>
        <translation>No games played yet.</translation>
    </message>
    <message>
        <source>:reset</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>:close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>:ask.reset</source>
        <translation>Reset all statistics?</translation>
    </message>
</context>
<context>
    <name>TReviewDialog</name>
    <message>
        <source>:title</source>
        <extracomment>The review of a game.</extracomment>
        <translation>Review of the game</translation>
    </message>
    <message>
        <source>:moves</source>
        <translation>&amp;Moves:</translation>
    </message>
    <message>
        <source>:start</source>
        <translation>Starting position</translation>
    </message>
    <message>
        <source>:move</source>
        <extracomment>%1 the number of the move, %2 who played it, %3 the column.</extracomment>
        <translation>%1. %2: column %3</translation>
    </message>
    <message>
        <source>:first</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>:back</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>:forward</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>:last</source>
        <translation>&amp;End</translation>
    </message>
    <message>
        <source>:close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>:atstart</source>
        <extracomment>%1 the number of moves in the game.</extracomment>
        <translation>Starting position (%1 moves)</translation>
    </message>
    <message>
        <source>:atmove</source>
        <translation>After move %1 of %2</translation>
    </message>
    <message>
        <source>:winaway</source>
        <extracomment>%1 the number of the move, %2 its column.</extracomment>
        <translation>move %1 (column %2) threw the win away</translation>
    </message>
    <message>
        <source>:drawaway</source>
        <translation>move %1 (column %2) threw the draw away</translation>
    </message>
    <message>
        <source>:mark.winaway</source>
        <extracomment>Behind a move in the list.</extracomment>
        <translation>threw the win away</translation>
    </message>
    <message>
        <source>:mark.drawaway</source>
        <translation>threw the draw away</translation>
    </message>
    <message>
        <source>:judging</source>
        <translation>Working through the game…</translation>
    </message>
    <message>
        <source>:nochange</source>
        <translation>No move changed the outcome.</translation>
    </message>
    <message>
        <source>:nochangeknown</source>
        <translation>No move changed the outcome, as far as can be told: the earliest positions are too deep to work out.</translation>
    </message>
    <message>
        <source>:learn</source>
        <extracomment>Button: practise the positions where the game was thrown away.</extracomment>
        <translation>&amp;Learn from your mistakes</translation>
    </message>
    <message>
        <source>:grades</source>
        <extracomment>How well one side played. %1 the name, %2 moves that kept the best result, %3 moves that kept the outcome but gave away time, %4 moves that changed the outcome.</extracomment>
        <translation>%1: ✓ %2 best moves, ≈ %3 slower, ✗ %4 changed the outcome</translation>
    </message>
    <message>
        <source>:grades.unknown</source>
        <extracomment>After the grades: %1 moves that could not be judged in time.</extracomment>
        <translation>, %1 not judged</translation>
    </message>
    <message>
        <source>:grading</source>
        <extracomment>While the exact scores of the moves are worked out.</extracomment>
        <translation>Judging the moves…</translation>
    </message>
</context>
<context>
    <name>TRulesDialog</name>
    <message>
        <source>:title</source>
        <extracomment>Help &gt; Spelregels. The rules as simple HTML: headings, paragraphs, a table of keys.</extracomment>
        <translation>Rules</translation>
    </message>
    <message>
        <source>:close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>:rules</source>
        <translation>&lt;h3&gt;The game&lt;/h3&gt;&lt;p&gt;Two players take turns dropping a piece into one of the seven columns. The piece falls to the lowest free hole of that column. The first to have four of their own pieces in a row, horizontally, vertically or diagonally, wins. When the board is full (42 pieces) without four in a row, the game is a draw.&lt;/p&gt;&lt;p&gt;Your own pieces are yellow, the opponent's red. Click the lowest free hole of a column to place your piece there (with &lt;i&gt;Game &amp;gt; Click anywhere in a column&lt;/i&gt; a click anywhere in the column counts).&lt;/p&gt;&lt;h3&gt;Opponents&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Against the computer&lt;/i&gt; plays at seven levels; at level 7 the computer plays perfectly. &lt;i&gt;Two players at this computer&lt;/i&gt; share the board. Through &lt;i&gt;Connection&lt;/i&gt; you play another Vierkolom: one chooses &lt;i&gt;Listen...&lt;/i&gt;, the other &lt;i&gt;Connect...&lt;/i&gt; with the address and the port. You can chat beside the board.&lt;/p&gt;&lt;h3&gt;Getting better&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Practice &amp;gt; Learn from your mistakes&lt;/i&gt; goes back to each position where you threw away a win or a draw and lets you look for a better move. &lt;i&gt;Practice &amp;gt; Puzzles&lt;/i&gt; has positions you win in two to four moves, however the other side defends. &lt;i&gt;Practice &amp;gt; Show the winning line&lt;/i&gt; puts the best continuation on the board as numbered pieces.&lt;/p&gt;&lt;h3&gt;Keys&lt;/h3&gt;&lt;table cellspacing='4'&gt;&lt;tr&gt;&lt;td&gt;1 - 7&lt;/td&gt;&lt;td&gt;a piece in that column&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Left, Right, Home, End&lt;/td&gt;&lt;td&gt;the marker to another column&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Enter, Space, Down&lt;/td&gt;&lt;td&gt;a piece in the marked column&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Tab&lt;/td&gt;&lt;td&gt;from the board to the chat input and back&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+N&lt;/td&gt;&lt;td&gt;new game&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Z, Ctrl+Shift+Z&lt;/td&gt;&lt;td&gt;undo, redo (at this computer)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+H&lt;/td&gt;&lt;td&gt;hint&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+C, Ctrl+V&lt;/td&gt;&lt;td&gt;copy and paste the position (when the board has the keys)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F1&lt;/td&gt;&lt;td&gt;these rules&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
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
        <translation>The computer plays against itself. A key or a click stops the demo.</translation>
    </message>
    <message>
        <source>:first</source>
        <translation>&amp;Yellow (begins):</translation>
    </message>
    <message>
        <source>:second</source>
        <translation>&amp;Red:</translation>
    </message>
    <message>
        <source>:ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>:cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>:about</source>
        <translation>About Vierkolom</translation>
    </message>
    <message>
        <source>:application</source>
        <translation>Vierkolom (English version)</translation>
    </message>
    <message>
        <source>:heading</source>
        <extracomment>The heading as the dialog builds it: %1 program, %2 edition.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>:edition</source>
        <translation>English version</translation>
    </message>
    <message>
        <source>:copyright</source>
        <translation>© 2026 Vierkolom project</translation>
    </message>
    <message>
        <source>:byline</source>
        <comment>Label3</comment>
        <translation>Program: Vierkolom team</translation>
    </message>
    <message>
        <source>:web</source>
        <comment>Label4</comment>
        <translation>https://vierkolom.nl/</translation>
    </message>
    <message>
        <source>:byline</source>
        <comment>Label5</comment>
        <translation>Translation: Vierkolom team</translation>
    </message>
    <message>
        <source>:web</source>
        <comment>Label6</comment>
        <translation>https://vierkolom.nl/en/</translation>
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
        <translation>Usage: vierkolom [--lang %1]
       vierkolom [--lang %1] --connect ADDRESS[:PORT]
       vierkolom [--lang %1] vierkolom://ADDRESS:PORT
Four in a row against the computer (seven levels), two players at this
computer, or against a player on the network, with chat.

  --lang CODE   the game's language, whatever the desktop says:
                %2
  -h, --help    show this help and exit
  --version     show the version and exit
  --demo        the computer plays against itself (a key or click stops it)
  FILE          open a saved game (.vkpartij) to review it
  --connect ADDRESS[:PORT], vierkolom://ADDRESS:PORT
                after the name, ask whether to connect to ADDRESS on PORT
                (1024 without a port); a click on an invitation does this

Qt's standard options (such as -platform and -style) work too.
Settings: ~/.config/vierkolom/vierkolom.conf. See also vierkolom(6).
</translation>
    </message>
    <message>
        <source>:unknownoption</source>
        <translation>vierkolom: unknown option '%1'
See 'vierkolom --help'.
</translation>
    </message>
    <message>
        <source>:unexpected</source>
        <translation>vierkolom: unexpected argument '%1'
See 'vierkolom --help'.
</translation>
    </message>
    <message>
        <source>:badlanguage</source>
        <extracomment>--lang with a code the program has no language for: %1 the codes it takes (nl|en|...), %2 what was given, escaped.</extracomment>
        <translation>vierkolom: --lang takes %1, not '%2'
</translation>
    </message>
</context>
<context>
    <name>TLearnDialog</name>
    <message>
        <source>:title</source>
        <extracomment>Window title.</extracomment>
        <translation>Learn from your mistakes</translation>
    </message>
    <message>
        <source>:judging</source>
        <extracomment>While the game is worked through.</extracomment>
        <translation>Looking through the game…</translation>
    </message>
    <message>
        <source>:none</source>
        <extracomment>%1 the player: no move of theirs changed the outcome.</extracomment>
        <translation>%1 threw away no win or draw in this game: nothing to improve here.</translation>
    </message>
    <message>
        <source>:task.win</source>
        <extracomment>%1 the number of the move in the game.</extracomment>
        <translation>Move %1: you could have won here. Find a better move.</translation>
    </message>
    <message>
        <source>:task.draw</source>
        <extracomment>%1 the number of the move in the game.</extracomment>
        <translation>Move %1: you could still have drawn here. Find a better move.</translation>
    </message>
    <message>
        <source>:count</source>
        <extracomment>%1 the task, %2 which mistake, %3 how many.</extracomment>
        <translation>%1 (%2 of %3)</translation>
    </message>
    <message>
        <source>:yourmove</source>
        <extracomment>Before the first try.</extracomment>
        <translation>Click a column or press 1-7.</translation>
    </message>
    <message>
        <source>:full</source>
        <extracomment>%1 a column.</extracomment>
        <translation>Column %1 is full.</translation>
    </message>
    <message>
        <source>:thinking</source>
        <extracomment>%1 the column tried, whose value is still being worked out.</extracomment>
        <translation>Column %1 … working it out.</translation>
    </message>
    <message>
        <source>:right.win</source>
        <extracomment>%1 the right column.</extracomment>
        <translation>Right! Column %1 keeps the win.</translation>
    </message>
    <message>
        <source>:right.draw</source>
        <extracomment>%1 the right column.</extracomment>
        <translation>Right! Column %1 keeps the draw.</translation>
    </message>
    <message>
        <source>:wrong</source>
        <extracomment>%1 the column tried, %2 what it leads to (as Tip says it).</extracomment>
        <translation>Column %1 gives %2. Try again.</translation>
    </message>
    <message>
        <source>:wrong.last</source>
        <extracomment>%1 the column tried, %2 what it leads to.</extracomment>
        <translation>Column %1 gives %2.</translation>
    </message>
    <message>
        <source>:reveal.one</source>
        <extracomment>%1 the right column; the board shows the line that follows.</extracomment>
        <translation>The right column is %1; the numbered pieces show how it goes on.</translation>
    </message>
    <message>
        <source>:reveal.many</source>
        <extracomment>%1 the right columns, joined by :or.</extracomment>
        <translation>The right columns are %1; the numbered pieces show how it goes on.</translation>
    </message>
    <message>
        <source>:or</source>
        <extracomment>Joins the right columns.</extracomment>
        <translation> or </translation>
    </message>
    <message>
        <source>:done</source>
        <extracomment>%1 mistakes found, %2 mistakes in all.</extracomment>
        <translation>Done: you found %1 of the %2 mistakes.</translation>
    </message>
    <message>
        <source>:next</source>
        <extracomment>Button: the next mistake.</extracomment>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>:close</source>
        <extracomment>Button.</extracomment>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>:a11y.answer</source>
        <extracomment>Accessible name of the line with the answer to a try.</extracomment>
        <translation>Answer</translation>
    </message>
    <message>
        <source>:none.both</source>
        <extracomment>Two players at one window: neither threw a win or a draw away.</extracomment>
        <translation>Nobody threw away a win or a draw in this game: nothing to improve here.</translation>
    </message>
    <message>
        <source>:none.known</source>
        <extracomment>%1 the player: no move of theirs changed the outcome where it could be worked out; the earliest positions were too deep.</extracomment>
        <translation>%1 threw away no win or draw, as far as can be told: the earliest positions are too deep to work out.</translation>
    </message>
    <message>
        <source>:none.both.known</source>
        <extracomment>Two players at one window: nobody threw a win or draw away where it could be worked out.</extracomment>
        <translation>Nobody threw away a win or a draw, as far as can be told: the earliest positions are too deep to work out.</translation>
    </message>
</context>
<context>
    <name>TPuzzleDialog</name>
    <message>
        <source>:title</source>
        <extracomment>Window title.</extracomment>
        <translation>Puzzles</translation>
    </message>
    <message>
        <source>:heading</source>
        <extracomment>%1 the puzzle, %2 how many, %3 its difficulty 1-5.</extracomment>
        <translation>Puzzle %1 of %2 · difficulty %3</translation>
    </message>
    <message>
        <source>:themes</source>
        <extracomment>After the heading: %1 the puzzle's themes.</extracomment>
        <translation> · %1</translation>
    </message>
    <message>
        <source>:theme.double-threat</source>
        <extracomment>A theme: two threats at once.</extracomment>
        <translation>double threat</translation>
    </message>
    <message>
        <source>:theme.odd-row-zugzwang</source>
        <extracomment>A theme: the opponent must play under a threat on row 3 or 5.</extracomment>
        <translation>zugzwang on an odd row</translation>
    </message>
    <message>
        <source>:theme.forced-checks</source>
        <extracomment>A theme: every move threatens four.</extracomment>
        <translation>a threat every move</translation>
    </message>
    <message>
        <source>:task</source>
        <extracomment>%1 own moves to win, the winning one included.</extracomment>
        <translation>Your move (yellow): win in %1 moves, however the other side defends.</translation>
    </message>
    <message>
        <source>:good</source>
        <extracomment>%1 own moves still to make.</extracomment>
        <translation>Good. The other side is thinking… (%1 moves to go)</translation>
    </message>
    <message>
        <source>:replied</source>
        <extracomment>%1 the defence's column, %2 own moves still to make.</extracomment>
        <translation>The other side plays column %1. %2 moves to go.</translation>
    </message>
    <message>
        <source>:wrong</source>
        <extracomment>%1 the column played.</extracomment>
        <translation>Column %1 does not win in time. The numbered pieces show how the other side defends.</translation>
    </message>
    <message>
        <source>:solved</source>
        <extracomment>The puzzle is solved.</extracomment>
        <translation>Solved! Four in a row.</translation>
    </message>
    <message>
        <source>:progress</source>
        <extracomment>%1 solved, %2 puzzles, %3 the run of puzzles solved at the first try, %4 the rating.</extracomment>
        <translation>Solved: %1 of %2 · streak: %3 · rating: %4</translation>
    </message>
    <message>
        <source>:again</source>
        <extracomment>Button: the same puzzle from the start.</extracomment>
        <translation>&amp;Again</translation>
    </message>
    <message>
        <source>:next</source>
        <extracomment>Button: another puzzle.</extracomment>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>:close</source>
        <extracomment>Button.</extracomment>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>:a11y.task</source>
        <extracomment>Accessible name of the line with the task and the answers.</extracomment>
        <translation>Task</translation>
    </message>
</context>
</TS>
