<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TForm1</name>
    <message>
        <source>:apptitle</source>
        <translation>Vierkolom</translation>
    </message>
    <message>
        <source>:game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>:new</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>:exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>:computer</source>
        <translation>&amp;Contre l'ordinateur...</translation>
    </message>
    <message>
        <source>:twoplayers</source>
        <translation>Deux &amp;joueurs sur cet ordinateur</translation>
    </message>
    <message>
        <source>:hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>:connection</source>
        <translation>&amp;Connexion</translation>
    </message>
    <message>
        <source>:connect</source>
        <translation>Se &amp;connecter...</translation>
    </message>
    <message>
        <source>:disconnect</source>
        <translation>Se &amp;déconnecter</translation>
    </message>
    <message>
        <source>:listen</source>
        <translation>&amp;Attendre un joueur...</translation>
    </message>
    <message>
        <source>:stoplistening</source>
        <translation>Arrêter d'a&amp;ttendre</translation>
    </message>
    <message>
        <source>:copyinvitation</source>
        <translation>Copier l'&amp;invitation</translation>
    </message>
    <message>
        <source>:help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>:about</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>:animation</source>
        <extracomment>A check item: pieces fall into place, or appear at once.</extracomment>
        <translation>C&amp;hute des pions</translation>
    </message>
    <message>
        <source>:theme</source>
        <extracomment>A submenu: how the board looks, one radio item per theme.</extracomment>
        <translation>Thème &amp;graphique</translation>
    </message>
    <message>
        <source>:theme.classic</source>
        <extracomment>The board as it always was: blue, white holes, yellow and red pieces.</extracomment>
        <translation>&amp;Classique</translation>
    </message>
    <message>
        <source>:theme.highcontrast</source>
        <extracomment>Black board, holes ringed in white, bright pieces.</extracomment>
        <translation>Contraste é&amp;levé</translation>
    </message>
    <message>
        <source>:theme.colourblind</source>
        <extracomment>Colours told apart by colour-blind players, and a cross in the opponent's pieces.</extracomment>
        <translation>Adapté aux &amp;daltoniens</translation>
    </message>
    <message>
        <source>:theme.desktop</source>
        <extracomment>Dark when the desktop is dark; the classic look on a light desktop.</extracomment>
        <translation>S&amp;ombre sur un bureau sombre</translation>
    </message>
    <message>
        <source>:sound</source>
        <extracomment>A check item: sounds for a piece landing, a game's end and a chat line from the other player.</extracomment>
        <translation>E&amp;ffets sonores</translation>
    </message>
    <message>
        <source>:clickanywhere</source>
        <extracomment>A check item: a click anywhere in a column drops into its lowest empty hole; off, only a click on that hole does.</extracomment>
        <translation>Clic dans to&amp;ute la colonne</translation>
    </message>
    <message>
        <source>:undo</source>
        <extracomment>Undo and redo of moves at this computer; the keys are Ctrl+Z and Ctrl+Shift+Z.</extracomment>
        <translation>&amp;Annuler le coup</translation>
    </message>
    <message>
        <source>:redo</source>
        <translation>&amp;Rétablir le coup</translation>
    </message>
    <message>
        <source>:alternate</source>
        <extracomment>A check item: the first move alternates between games at this computer.</extracomment>
        <translation>Commencer à &amp;tour de rôle</translation>
    </message>
    <message>
        <source>:statistics</source>
        <translation>&amp;Statistiques...</translation>
    </message>
    <message>
        <source>:status.notconnected</source>
        <extracomment>Status bar: %1 address, %2 port, %3 the game's state.</extracomment>
        <translation>État : Non connecté</translation>
    </message>
    <message>
        <source>:status.connected</source>
        <translation>État : Connecté à %1 sur le port %2 - %3</translation>
    </message>
    <message>
        <source>:status.connecting</source>
        <translation>État : En attente de la connexion</translation>
    </message>
    <message>
        <source>:status.local</source>
        <extracomment>A game at this computer: %1 which one, %2 the game's state.</extracomment>
        <translation>État : %1 - %2</translation>
    </message>
    <message>
        <source>:title.computer</source>
        <translation>Partie contre l'ordinateur (niveau %1)</translation>
    </message>
    <message>
        <source>:title.twoplayers</source>
        <translation>Deux joueurs sur cet ordinateur</translation>
    </message>
    <message>
        <source>:computername</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>:player2</source>
        <extracomment>The second player at this computer when they give no name.</extracomment>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>:names</source>
        <translation>Changer les no&amp;ms...</translation>
    </message>
    <message>
        <source>:demo</source>
        <translation>&amp;Démo...</translation>
    </message>
    <message>
        <source>:title.demo</source>
        <extracomment>The demo: %1 the level of the side that begins, %2 the other's.</extracomment>
        <translation>Démo : niveau %1 contre niveau %2 (une touche ou un clic l'arrête)</translation>
    </message>
    <message>
        <source>:demo.player</source>
        <translation>Ordinateur %1</translation>
    </message>
    <message>
        <source>:log.namelater</source>
        <translation>:: Ton nouveau nom vaudra à partir de la prochaine connexion</translation>
    </message>
    <message>
        <source>:player2.same</source>
        <extracomment>The second player's name when it is the first player's own (%1).</extracomment>
        <translation>%1 (2)</translation>
    </message>
    <message>
        <source>:status.listening</source>
        <extracomment>%1 host name, %2 its first address, %3 port.</extracomment>
        <translation>État : En attente d'un joueur : %1 (%2) sur le port %3</translation>
    </message>
    <message>
        <source>:game.none</source>
        <translation>Pas de partie</translation>
    </message>
    <message>
        <source>:game.stopped</source>
        <translation>Partie arrêtée</translation>
    </message>
    <message>
        <source>:game.ownturn</source>
        <translation>À toi de jouer</translation>
    </message>
    <message>
        <source>:game.opponentturn</source>
        <translation>À %1 de jouer</translation>
    </message>
    <message>
        <source>:game.thinking</source>
        <extracomment>The computer's turn once it has lasted a moment.</extracomment>
        <translation>%1 réfléchit…</translation>
    </message>
    <message>
        <source>:score</source>
        <extracomment>Own name, own wins, opponent's name, opponent's wins.</extracomment>
        <translation>%1 %2 - %3 %4</translation>
    </message>
    <message>
        <source>:nobody</source>
        <extracomment>The opponent's name until the opponent gives one.</extracomment>
        <translation>personne</translation>
    </message>
    <message>
        <source>:log.chat</source>
        <extracomment>The chat log: a line typed here, and the notices about the opponent.</extracomment>
        <translatorcomment>Crosses the wire: the other player's copy shows this line as it arrives. Keep it as it is.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>:log.quit</source>
        <translation>:: %1 est parti</translation>
    </message>
    <message>
        <source>:log.lost</source>
        <translation>:: La connexion avec %1 est perdue : plus de réponse</translation>
    </message>
    <message>
        <source>:log.named</source>
        <translation>:: Tu es maintenant connecté à %1</translation>
    </message>
    <message>
        <source>:log.closed</source>
        <extracomment>The other copy closed the connection without saying it stopped.</extracomment>
        <translation>:: La connexion avec %1 a été fermée</translation>
    </message>
    <message>
        <source>:log.newgame</source>
        <extracomment>The other player started a new game over a running one or an open question.</extracomment>
        <translation>:: %1 commence une nouvelle partie</translation>
    </message>
    <message>
        <source>:log.draw</source>
        <translation>:: Match nul</translation>
    </message>
    <message>
        <source>:log.pastecut</source>
        <extracomment>A paste into the chat input was longer than a line of the log: %1 the characters kept.</extracomment>
        <translation>:: Le texte collé a été réduit à %1 caractères</translation>
    </message>
    <message>
        <source>:log.notreading</source>
        <extracomment>The peer takes nothing in and much already waits for it: %1 its name.</extracomment>
        <translation>:: %1 ne lit pas : ton message n'a pas été envoyé et reste dans la zone de saisie</translation>
    </message>
    <message>
        <source>:won</source>
        <translation>Tu as gagné</translation>
    </message>
    <message>
        <source>:won.named</source>
        <extracomment>Two players at one window: whoever won, by name.</extracomment>
        <translation>%1 a gagné</translation>
    </message>
    <message>
        <source>:quit.local</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>:status.hint</source>
        <extracomment>The hint: %1 the column, %2 what it leads to. The hint, in the status bar until the next move: %1 the column, %2 what it brings.</extracomment>
        <translation>Indice : colonne %1 - %2</translation>
    </message>
    <message>
        <source>:hint.win</source>
        <translation>victoire en %1 coups</translation>
    </message>
    <message>
        <source>:hint.win1</source>
        <translation>victoire en 1 coup</translation>
    </message>
    <message>
        <source>:hint.loss</source>
        <translation>défaite en %1 coups</translation>
    </message>
    <message>
        <source>:hint.loss1</source>
        <translation>défaite en 1 coup</translation>
    </message>
    <message>
        <source>:hint.draw</source>
        <translation>match nul</translation>
    </message>
    <message>
        <source>:hint.winsome</source>
        <extracomment>Early in the game the outcome may be known before the number of moves.</extracomment>
        <translation>victoire</translation>
    </message>
    <message>
        <source>:hint.losssome</source>
        <translation>défaite</translation>
    </message>
    <message>
        <source>:hint.unclear</source>
        <extracomment>An opening the computer cannot see through yet: the column is its best guess.</extracomment>
        <translation>encore impossible à prévoir</translation>
    </message>
    <message>
        <source>:analysis</source>
        <extracomment>The analysis board, the review of a game, positions in and out.</extracomment>
        <translation>Anal&amp;yse</translation>
    </message>
    <message>
        <source>:review</source>
        <translation>Re&amp;voir la partie...</translation>
    </message>
    <message>
        <source>:copyposition</source>
        <translation>Copier &amp;la position</translation>
    </message>
    <message>
        <source>:pasteposition</source>
        <translation>Coller la &amp;position</translation>
    </message>
    <message>
        <source>:analysis.tip</source>
        <translation>Ce que vaut chaque colonne pour le joueur au trait : gain ou perte après tant de coups joués, ou nulle. « inconnu » figure sous une colonne que l'analyse n'a pas pu trancher dans son temps ; quelques coups plus tard, elle le pourra.</translation>
    </message>
    <message>
        <source>:analysis.win</source>
        <extracomment>Under a column: %1 the own moves until four is made, this one included.</extracomment>
        <translation>gain %1</translation>
    </message>
    <message>
        <source>:analysis.loss</source>
        <extracomment>%1 the own moves, this one included, before the other side makes four.</extracomment>
        <translation>perte %1</translation>
    </message>
    <message>
        <source>:analysis.draw</source>
        <translation>nulle</translation>
    </message>
    <message>
        <source>:analysis.winsome</source>
        <extracomment>Beyond the time the board allows: the outcome without its number of moves.</extracomment>
        <translation>gain</translation>
    </message>
    <message>
        <source>:analysis.losssome</source>
        <translation>perte</translation>
    </message>
    <message>
        <source>:analysis.pending</source>
        <translation>…</translation>
    </message>
    <message>
        <source>:analysis.unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>:paste.invalid</source>
        <extracomment>A pasted text that is no position: %1 the reason.</extracomment>
        <translation>Ce n'est pas une position : %1.

Une position est la suite des colonnes (1 à 7) jouées depuis le plateau vide, par exemple 4453.</translation>
    </message>
    <message>
        <source>:paste.empty</source>
        <translation>le presse-papiers ne contient pas de texte</translation>
    </message>
    <message>
        <source>:paste.toolong</source>
        <translation>le texte est trop long pour une position (%1 caractères ; une partie compte au plus 42 coups)</translation>
    </message>
    <message>
        <source>:paste.notacolumn</source>
        <extracomment>%1 the number of the move, %2 the character.</extracomment>
        <translation>le coup %1 ('%2') n'est pas une colonne de 1 à 7</translation>
    </message>
    <message>
        <source>:paste.gamewon</source>
        <translation>le coup %1 ('%2') vient après la victoire : la partie était déjà finie</translation>
    </message>
    <message>
        <source>:paste.columnfull</source>
        <translation>coup %1 ('%2') : la colonne %2 est pleine</translation>
    </message>
    <message>
        <source>:paste.over</source>
        <translation>la partie est finie : il n'y a plus de coup à jouer</translation>
    </message>
    <message>
        <source>:ask.endlocal</source>
        <translation>Arrêter la partie sur cet ordinateur ?</translation>
    </message>
    <message>
        <source>:ask.disconnect</source>
        <translation>Te déconnecter de ton adversaire ?</translation>
    </message>
    <message>
        <source>:lost</source>
        <translation>Tu as perdu</translation>
    </message>
    <message>
        <source>:savegame</source>
        <extracomment>Saving and opening a game. The messages of a damaged file: %1 the line's number.</extracomment>
        <translation>&amp;Enregistrer la partie...</translation>
    </message>
    <message>
        <source>:opengame</source>
        <translation>&amp;Ouvrir une partie...</translation>
    </message>
    <message>
        <source>:savegame.title</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>:opengame.title</source>
        <translation>Ouvrir une partie</translation>
    </message>
    <message>
        <source>:savegame.filter</source>
        <extracomment>%1 the extension, without its dot.</extracomment>
        <translation>Parties Vierkolom (*.%1)</translation>
    </message>
    <message>
        <source>:savegame.failed</source>
        <translation>La partie n'a pas pu être enregistrée : %1</translation>
    </message>
    <message>
        <source>:opengame.failed</source>
        <translation>Impossible d'ouvrir cette partie : %1</translation>
    </message>
    <message>
        <source>:savedgame.toolarge</source>
        <translation>le fichier est trop gros pour une partie</translation>
    </message>
    <message>
        <source>:savedgame.notutf8</source>
        <translation>le fichier n'est pas du texte (UTF-8)</translation>
    </message>
    <message>
        <source>:savedgame.notagame</source>
        <translation>le fichier n'est pas une partie Vierkolom</translation>
    </message>
    <message>
        <source>:savedgame.newer</source>
        <translation>la partie a été enregistrée par une version plus récente (format %1)</translation>
    </message>
    <message>
        <source>:savedgame.badline</source>
        <translation>la ligne %1 n'a pas la forme 'nom: valeur'</translation>
    </message>
    <message>
        <source>:savedgame.twice</source>
        <extracomment>%2 the key that appears twice.</extracomment>
        <translation>ligne %1 : '%2' apparaît deux fois</translation>
    </message>
    <message>
        <source>:savedgame.noname</source>
        <translation>ligne %1 : le nom manque</translation>
    </message>
    <message>
        <source>:savedgame.nomoves</source>
        <translation>ligne %1 : la partie n'a aucun coup</translation>
    </message>
    <message>
        <source>:savedgame.badmoves</source>
        <extracomment>%2 the number of the first wrong move.</extracomment>
        <translation>ligne %1 : le coup %2 n'est pas valable</translation>
    </message>
    <message>
        <source>:savedgame.badresult</source>
        <translation>ligne %1 : le résultat n'est pas 'first', 'second', 'draw' ou 'unfinished'</translation>
    </message>
    <message>
        <source>:savedgame.wrongresult</source>
        <translation>ligne %1 : le résultat ne correspond pas aux coups</translation>
    </message>
    <message>
        <source>:savedgame.missing</source>
        <extracomment>%1 the missing key.</extracomment>
        <translation>'%1' manque</translation>
    </message>
    <message>
        <source>:savedgame.cannotread</source>
        <translation>le fichier ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>:draw</source>
        <translation>Match nul : le plateau est plein et personne n'a aligné quatre pions</translation>
    </message>
    <message>
        <source>:ask.stopgame</source>
        <translation>Veux-tu vraiment arrêter la partie en cours ?</translation>
    </message>
    <message>
        <source>:ask.quit</source>
        <extracomment>Closing the window or Spel &gt; Stoppen while a game runs.</extracomment>
        <translation>Une partie est en cours. Quitter quand même ?</translation>
    </message>
    <message>
        <source>:err.noport</source>
        <translation>Aucun port indiqué</translation>
    </message>
    <message>
        <source>:err.noaddress</source>
        <translation>Aucune adresse indiquée</translation>
    </message>
    <message>
        <source>:err.nohost</source>
        <translation>Hôte introuvable</translation>
    </message>
    <message>
        <source>:err.portinuse</source>
        <translation>Ce port est déjà utilisé. Attends un joueur sur un autre port</translation>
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
        <translation>Plateau</translation>
    </message>
    <message>
        <source>:a11y.boardhelp</source>
        <translation>Chiffres 1 à 7, ou flèches et Entrée : lâcher un pion</translation>
    </message>
    <message>
        <source>:a11y.column</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>:a11y.cell</source>
        <translation>colonne %1, rangée %2 : %3</translation>
    </message>
    <message>
        <source>:a11y.empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>:a11y.own</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>:a11y.opponent</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>:a11y.full</source>
        <translation>pleine</translation>
    </message>
    <message>
        <source>:a11y.chatlog</source>
        <translation>Messages du chat</translation>
    </message>
    <message>
        <source>:a11y.chatinput</source>
        <translation>Message du chat</translation>
    </message>
    <message>
        <source>:a11y.status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>:say.ownmove</source>
        <extracomment>Announced after a move: %1 column, %2 row; for the opponent's, %1 is the opponent's name. The turn or the result follows after a full stop.</extracomment>
        <translation>Toi : colonne %1, rangée %2</translation>
    </message>
    <message>
        <source>:say.opponentmove</source>
        <translation>%1 : colonne %2, rangée %3</translation>
    </message>
    <message>
        <source>:say.draw</source>
        <translation>Match nul</translation>
    </message>
    <message>
        <source>:say.newgame</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>:say.undo1</source>
        <extracomment>After an undo: one move, or %1 moves, taken back.</extracomment>
        <translation>Coup annulé</translation>
    </message>
    <message>
        <source>:say.undo</source>
        <translation>%1 coups annulés</translation>
    </message>
    <message>
        <source>:status.listening.external</source>
        <extracomment>Inviting a friend on another network: the router's port mapping and the invitation link vierkolom://ADDRESS:PORT. While listening, once the router has opened the port: %1 host, %2 its address, %3 port (as today), %4 and %5 the address and port the world sees.</extracomment>
        <translation>État : En attente d'un joueur : de l'extérieur %4 sur le port %5, ici %1 (%2) sur le port %3</translation>
    </message>
    <message>
        <source>:status.listening.outside</source>
        <extracomment>The same while the host's own name is not known yet: %1 address, %2 port.</extracomment>
        <translation>État : En attente d'un joueur : de l'extérieur %1 sur le port %2</translation>
    </message>
    <message>
        <source>:log.mapped</source>
        <extracomment>%1 the address the world sees, %2 the port.</extracomment>
        <translation>:: Le routeur a ouvert le port : de l'extérieur, on te joint à %1 sur le port %2</translation>
    </message>
    <message>
        <source>:log.mappedother</source>
        <extracomment>%1 the port asked for, %2 the address the world sees, %3 the port given.</extracomment>
        <translation>:: Le port %1 est déjà pris sur le routeur par un autre ordinateur ; le routeur a donné le port %3 : de l'extérieur, on te joint à %2 sur le port %3</translation>
    </message>
    <message>
        <source>:log.nogateway</source>
        <extracomment>%1 the listening port; :log.gatewayadvice follows each of these three.</extracomment>
        <translation>:: Aucun routeur trouvé pour ouvrir le port %1 (UPnP et NAT-PMP ne répondent pas) : un joueur hors de ce réseau ne peut pas te joindre pour l'instant.</translation>
    </message>
    <message>
        <source>:log.gatewayrefused</source>
        <translation>:: Le routeur refuse d'ouvrir le port %1 (UPnP ou NAT-PMP est désactivé, ou interdit) : un joueur hors de ce réseau ne peut pas te joindre pour l'instant.</translation>
    </message>
    <message>
        <source>:log.gatewaynotpublic</source>
        <translation>:: Le routeur n'a pas lui-même d'adresse sur Internet : un autre routeur se trouve entre les deux (souvent celui du fournisseur d'accès), donc ouvrir le port %1 ne sert à rien. Un joueur hors de ce réseau ne peut pas te joindre pour l'instant.</translation>
    </message>
    <message>
        <source>:log.gatewayadvice</source>
        <translation>Laisse l'autre joueur attendre et connecte-toi toi-même, redirige à la main le port %1 du routeur vers cet ordinateur, ou joue en IPv6. Les joueurs de ce réseau peuvent se connecter comme d'habitude.</translation>
    </message>
    <message>
        <source>:log.visitor</source>
        <extracomment>A caller that closed, sent no game data or stayed silent before its first packet.</extracomment>
        <translation>:: Une connexion est arrivée qui ne jouait pas à Vierkolom ; l'attente continue</translation>
    </message>
    <message>
        <source>:log.invitation</source>
        <extracomment>%1 the link put on the clipboard.</extracomment>
        <translation>:: Invitation copiée : %1</translation>
    </message>
    <message>
        <source>:log.noinvitation</source>
        <translation>:: Il n'y a pas encore d'adresse à mettre dans une invitation</translation>
    </message>
    <message>
        <source>:ask.invitation</source>
        <extracomment>Before connecting to a link or --connect: %1 address, %2 port.</extracomment>
        <translation>Se connecter à %1 sur le port %2 ?</translation>
    </message>
    <message>
        <source>:rules</source>
        <translation>&amp;Règles du jeu</translation>
    </message>
    <message>
        <source>:practice</source>
        <extracomment>The menu of the coach.</extracomment>
        <translation>&amp;Entraînement</translation>
    </message>
    <message>
        <source>:learn</source>
        <extracomment>Practice menu: the positions where the player threw away a win or a draw, to find the better move.</extracomment>
        <translation>Apprendre de ses &amp;erreurs...</translation>
    </message>
    <message>
        <source>:puzzles</source>
        <extracomment>Practice menu: positions that win by force in a few moves.</extracomment>
        <translation>&amp;Problèmes...</translation>
    </message>
    <message>
        <source>:line</source>
        <extracomment>Practice menu (checkable): the line of best play shown on the board as numbered faint pieces.</extracomment>
        <translation>Montrer la &amp;ligne gagnante</translation>
    </message>
    <message>
        <source>:log.learn</source>
        <extracomment>In the chat log after a game lost or drawn at this computer.</extracomment>
        <translation>:: Apprendre de ses erreurs : Entraînement &gt; Apprendre de ses erreurs...</translation>
    </message>
    <message>
        <source>:log.pinhole</source>
        <extracomment>After :log.mapped: the IPv6 pinhole the router opened. %1 this machine's IPv6 address, %2 the listening port.</extracomment>
        <translation>Aussi joignable en IPv6 à [%1]:%2.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>:connect</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>:address</source>
        <extracomment>"Addres:" and "Post:" (below) are deliberate: the dialogs have always read so.</extracomment>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>:port</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>:ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>:cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>:games.name</source>
        <extracomment>The games that others publish on the local network, beside the address.</extracomment>
        <translation>Partie de</translation>
    </message>
    <message>
        <source>:games.host</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>:games.port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>:games.none</source>
        <translation>Aucune partie trouvée sur le réseau</translation>
    </message>
    <message>
        <source>:games.unavailable</source>
        <extracomment>In place of the list when games on the network cannot be seen at all: %1 why.</extracomment>
        <translation>Les parties sur le réseau restent invisibles : %1.

Saisis l'adresse et le port de l'autre joueur.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>:listen</source>
        <translation>Attendre un joueur</translation>
    </message>
    <message>
        <source>:port</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>:ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>:cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>:log.unavailable</source>
        <extracomment>The log of finding games on the network (standard error); %1 the reason, in the words of the system's libraries.</extracomment>
        <translation>Les parties sur le réseau restent invisibles : %1</translation>
    </message>
    <message>
        <source>:log.notpublished</source>
        <translation>La partie n'a pas pu être proposée sur le réseau : %1</translation>
    </message>
    <message>
        <source>:why.nobus</source>
        <translation>pas de D-Bus système (%1)</translation>
    </message>
    <message>
        <source>:why.nodaemon</source>
        <translation>le service DNS-SD (avahi-daemon) ne tourne pas</translation>
    </message>
    <message>
        <source>:why.noanswer</source>
        <translation>le service DNS-SD (avahi-daemon) ne répond pas (%1)</translation>
    </message>
    <message>
        <source>:why.notbuilt</source>
        <translation>compilé sans Avahi</translation>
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
        <translation>'%1' n'est pas une invitation valable : %2.</translation>
    </message>
    <message>
        <source>:invitation.otherscheme</source>
        <translation>une invitation commence par vierkolom://</translation>
    </message>
    <message>
        <source>:invitation.noaddress</source>
        <translation>elle ne contient pas d'adresse</translation>
    </message>
    <message>
        <source>:invitation.badaddress</source>
        <translation>l'adresse n'est ni une adresse IP ni un nom d'ordinateur (une adresse IPv6 s'écrit entre [ et ])</translation>
    </message>
    <message>
        <source>:invitation.noport</source>
        <translation>elle ne contient pas de port (vierkolom://ADRESSE:PORT)</translation>
    </message>
    <message>
        <source>:invitation.badport</source>
        <translation>le port n'est pas un nombre de 1 à 65535</translation>
    </message>
    <message>
        <source>:invitation.trailing</source>
        <translation>il reste du texte après le port</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>:name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>:prompt</source>
        <translation>Entre ton nom :</translation>
    </message>
    <message>
        <source>:player</source>
        <translation>Joueur</translation>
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
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>:message</source>
        <extracomment>The message is set by the code that shows the dialog; until then it is empty.</extracomment>
        <translation></translation>
    </message>
    <message>
        <source>:again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>:quit</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
<context>
    <name>TComputerDialog</name>
    <message>
        <source>:computer</source>
        <translation>Contre l'ordinateur</translation>
    </message>
    <message>
        <source>:level</source>
        <translation>&amp;Niveau :</translation>
    </message>
    <message>
        <source>:level1</source>
        <translation>1 - Débutant</translation>
    </message>
    <message>
        <source>:level2</source>
        <translation>2 - Facile</translation>
    </message>
    <message>
        <source>:level3</source>
        <translation>3 - Moyen</translation>
    </message>
    <message>
        <source>:level4</source>
        <translation>4 - Avancé</translation>
    </message>
    <message>
        <source>:level5</source>
        <translation>5 - Fort</translation>
    </message>
    <message>
        <source>:level6</source>
        <translation>6 - Maître</translation>
    </message>
    <message>
        <source>:level7</source>
        <translation>7 - Parfait</translation>
    </message>
    <message>
        <source>:youbegin</source>
        <translation>&amp;Tu commences</translation>
    </message>
    <message>
        <source>:computerbegins</source>
        <translation>L'&amp;ordinateur commence</translation>
    </message>
    <message>
        <source>:ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>:cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TStatisticsDialog</name>
    <message>
        <source>:statistics</source>
        <extracomment>Spel &gt; Statistieken...: the games over every run, per opponent.</extracomment>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>:opponent</source>
        <translation>Adversaire</translation>
    </message>
    <message>
        <source>:won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>:drawn</source>
        <translation>Nulles</translation>
    </message>
    <message>
        <source>:lost</source>
        <translation>Perdues</translation>
    </message>
    <message>
        <source>:computer</source>
        <extracomment>%1 the level.</extracomment>
        <translation>Ordinateur (niveau %1)</translation>
    </message>
    <message>
        <source>:twoplayers</source>
        <translation>Deux joueurs sur cet ordinateur</translation>
    </message>
    <message>
        <source>:none</source>
        <translation>Aucune partie jouée pour l'instant.</translation>
    </message>
    <message>
        <source>:reset</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>:close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>:ask.reset</source>
        <translation>Effacer toutes les statistiques ?</translation>
    </message>
</context>
<context>
    <name>TReviewDialog</name>
    <message>
        <source>:title</source>
        <extracomment>The review of a game.</extracomment>
        <translation>Revoir la partie</translation>
    </message>
    <message>
        <source>:moves</source>
        <translation>&amp;Coups :</translation>
    </message>
    <message>
        <source>:start</source>
        <translation>Position de départ</translation>
    </message>
    <message>
        <source>:move</source>
        <extracomment>%1 the number of the move, %2 who played it, %3 the column.</extracomment>
        <translation>%1. %2 : colonne %3</translation>
    </message>
    <message>
        <source>:first</source>
        <translation>&amp;Début</translation>
    </message>
    <message>
        <source>:back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>:forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>:last</source>
        <translation>&amp;Fin</translation>
    </message>
    <message>
        <source>:close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>:atstart</source>
        <extracomment>%1 the number of moves in the game.</extracomment>
        <translation>Position de départ (%1 coups)</translation>
    </message>
    <message>
        <source>:atmove</source>
        <translation>Après le coup %1 sur %2</translation>
    </message>
    <message>
        <source>:winaway</source>
        <extracomment>%1 the number of the move, %2 its column.</extracomment>
        <translation>le coup %1 (colonne %2) a laissé filer la victoire</translation>
    </message>
    <message>
        <source>:drawaway</source>
        <translation>le coup %1 (colonne %2) a laissé filer la nulle</translation>
    </message>
    <message>
        <source>:mark.winaway</source>
        <extracomment>Behind a move in the list.</extracomment>
        <translation>a laissé filer la victoire</translation>
    </message>
    <message>
        <source>:mark.drawaway</source>
        <translation>a laissé filer la nulle</translation>
    </message>
    <message>
        <source>:judging</source>
        <translation>Calcul de la partie…</translation>
    </message>
    <message>
        <source>:nochange</source>
        <translation>Aucun coup n'a changé l'issue.</translation>
    </message>
    <message>
        <source>:nochangeknown</source>
        <translation>Aucun coup n'a changé l'issue, autant qu'on puisse le vérifier : les premières positions sont trop profondes pour être calculées.</translation>
    </message>
    <message>
        <source>:learn</source>
        <extracomment>Button: practise the positions where the game was thrown away.</extracomment>
        <translation>Apprendre de ses &amp;erreurs</translation>
    </message>
    <message>
        <source>:grades</source>
        <extracomment>How well one side played. %1 the name, %2 moves that kept the best result, %3 moves that kept the outcome but gave away time, %4 moves that changed the outcome.</extracomment>
        <translation>%1 : ✓ %2 meilleurs coups, ≈ %3 plus lents, ✗ %4 ont changé l&apos;issue</translation>
    </message>
    <message>
        <source>:grades.unknown</source>
        <extracomment>After the grades: %1 moves that could not be judged in time.</extracomment>
        <translation>, %1 non jugés</translation>
    </message>
    <message>
        <source>:grading</source>
        <extracomment>While the exact scores of the moves are worked out.</extracomment>
        <translation>Les coups sont jugés…</translation>
    </message>
</context>
<context>
    <name>TRulesDialog</name>
    <message>
        <source>:title</source>
        <extracomment>Help &gt; Spelregels. The rules as simple HTML: headings, paragraphs, a table of keys.</extracomment>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>:close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>:rules</source>
        <translation>&lt;h3&gt;Le jeu&lt;/h3&gt;&lt;p&gt;Deux joueurs lâchent à tour de rôle un pion dans l'une des sept colonnes. Le pion tombe dans la case libre la plus basse de la colonne. Le premier qui aligne quatre de ses pions, horizontalement, verticalement ou en diagonale, gagne. Si le plateau est plein (42 pions) sans quatre pions alignés, la partie est nulle.&lt;/p&gt;&lt;p&gt;Tes pions sont jaunes, ceux de l'adversaire rouges. Clique sur la case libre la plus basse d'une colonne pour y poser ton pion (avec &lt;i&gt;Jeu &amp;gt; Clic dans toute la colonne&lt;/i&gt;, un clic n'importe où dans la colonne compte).&lt;/p&gt;&lt;h3&gt;Adversaires&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Contre l'ordinateur&lt;/i&gt; se joue sur sept niveaux ; au niveau 7, l'ordinateur joue parfaitement. &lt;i&gt;Deux joueurs sur cet ordinateur&lt;/i&gt; partagent le plateau. Par &lt;i&gt;Connexion&lt;/i&gt;, tu joues contre un autre Vierkolom : l'un choisit &lt;i&gt;Attendre un joueur...&lt;/i&gt;, l'autre &lt;i&gt;Se connecter...&lt;/i&gt; avec l'adresse et le port. À côté du plateau, vous pouvez discuter.&lt;/p&gt;&lt;h3&gt;Progresser&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Entraînement &amp;gt; Apprendre de ses erreurs&lt;/i&gt; revient à chaque position où tu as laissé échapper un gain ou une nulle et te laisse chercher un meilleur coup. &lt;i&gt;Entraînement &amp;gt; Problèmes&lt;/i&gt; propose des positions gagnées en deux à quatre coups, quelle que soit la défense. &lt;i&gt;Entraînement &amp;gt; Montrer la ligne gagnante&lt;/i&gt; place la meilleure suite sur le plateau en pions numérotés.&lt;/p&gt;&lt;h3&gt;Touches&lt;/h3&gt;&lt;table cellspacing='4'&gt;&lt;tr&gt;&lt;td&gt;1 - 7&lt;/td&gt;&lt;td&gt;un pion dans cette colonne&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Gauche, Droite, Début, Fin&lt;/td&gt;&lt;td&gt;le repère sur une autre colonne&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Entrée, Espace, Bas&lt;/td&gt;&lt;td&gt;un pion dans la colonne repérée&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Tab&lt;/td&gt;&lt;td&gt;du plateau à la zone de chat et retour&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+N&lt;/td&gt;&lt;td&gt;nouvelle partie&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Z, Ctrl+Maj+Z&lt;/td&gt;&lt;td&gt;annuler, rétablir un coup (sur cet ordinateur)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+H&lt;/td&gt;&lt;td&gt;indice&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+C, Ctrl+V&lt;/td&gt;&lt;td&gt;copier et coller la position (quand le plateau a les touches)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F1&lt;/td&gt;&lt;td&gt;ces règles&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>TDemoDialog</name>
    <message>
        <source>:title</source>
        <translation>Démo</translation>
    </message>
    <message>
        <source>:note</source>
        <translation>L'ordinateur joue contre lui-même. Une touche ou un clic arrête la démo.</translation>
    </message>
    <message>
        <source>:first</source>
        <translation>&amp;Jaune (commence) :</translation>
    </message>
    <message>
        <source>:second</source>
        <translation>&amp;Rouge :</translation>
    </message>
    <message>
        <source>:ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>:cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>:about</source>
        <translation>À propos de Vierkolom</translation>
    </message>
    <message>
        <source>:application</source>
        <translation>Vierkolom (version française)</translation>
    </message>
    <message>
        <source>:heading</source>
        <extracomment>The heading as the dialog builds it: %1 program, %2 edition.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>:edition</source>
        <translation>Version française</translation>
    </message>
    <message>
        <source>:copyright</source>
        <translation>© 2026 Projet Vierkolom</translation>
    </message>
    <message>
        <source>:byline</source>
        <comment>Label3</comment>
        <translation>Programme : équipe Vierkolom</translation>
    </message>
    <message>
        <source>:web</source>
        <comment>Label4</comment>
        <translation>https://vierkolom.nl/</translation>
    </message>
    <message>
        <source>:byline</source>
        <comment>Label5</comment>
        <translation>Traduction : équipe Vierkolom</translation>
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
        <translation>Utilisation : vierkolom [--lang %1]
              vierkolom [--lang %1] --connect ADRESSE[:PORT]
              vierkolom [--lang %1] vierkolom://ADRESSE:PORT
Puissance 4 contre l'ordinateur (sept niveaux), à deux sur cet
ordinateur ou contre un joueur sur le réseau, avec chat.

  --lang CODE   la langue du jeu, quoi qu'en dise le bureau :
                %2
  -h, --help    afficher cette aide et quitter
  --version     afficher la version et quitter
  --demo        l&apos;ordinateur joue contre lui-même (une touche ou un clic l&apos;arrête)
  FICHIER       ouvrir une partie enregistrée (.vkpartij) pour la revoir
  --connect ADRESSE[:PORT], vierkolom://ADRESSE:PORT
                après le nom, demander s'il faut se connecter à ADRESSE sur
                PORT (sans port, 1024) ; un clic sur une invitation fait ainsi
                ouvrir la partie

Les options standard de Qt (comme -platform et -style) marchent aussi.
Réglages : ~/.config/vierkolom/vierkolom.conf. Voir aussi vierkolom(6).
</translation>
    </message>
    <message>
        <source>:unknownoption</source>
        <translation>vierkolom : option inconnue '%1'
Voir 'vierkolom --help'.
</translation>
    </message>
    <message>
        <source>:unexpected</source>
        <translation>vierkolom : argument inattendu '%1'
Voir 'vierkolom --help'.
</translation>
    </message>
    <message>
        <source>:badlanguage</source>
        <extracomment>--lang with a code the program has no language for: %1 the codes it takes (nl|en|...), %2 what was given, escaped.</extracomment>
        <translation>vierkolom : --lang n'accepte que %1, pas '%2'
</translation>
    </message>
</context>
<context>
    <name>TLearnDialog</name>
    <message>
        <source>:title</source>
        <extracomment>Window title.</extracomment>
        <translation>Apprendre de ses erreurs</translation>
    </message>
    <message>
        <source>:judging</source>
        <extracomment>While the game is worked through.</extracomment>
        <translation>La partie est examinée…</translation>
    </message>
    <message>
        <source>:none</source>
        <extracomment>%1 the player: no move of theirs changed the outcome.</extracomment>
        <translation>%1 n'a laissé échapper ni gain ni nulle dans cette partie : rien à améliorer ici.</translation>
    </message>
    <message>
        <source>:task.win</source>
        <extracomment>%1 the number of the move in the game.</extracomment>
        <translation>Coup %1 : ici tu pouvais gagner. Trouve un meilleur coup.</translation>
    </message>
    <message>
        <source>:task.draw</source>
        <extracomment>%1 the number of the move in the game.</extracomment>
        <translation>Coup %1 : ici tu pouvais encore faire nulle. Trouve un meilleur coup.</translation>
    </message>
    <message>
        <source>:count</source>
        <extracomment>%1 the task, %2 which mistake, %3 how many.</extracomment>
        <translation>%1 (%2 sur %3)</translation>
    </message>
    <message>
        <source>:yourmove</source>
        <extracomment>Before the first try.</extracomment>
        <translation>Clique sur une colonne ou appuie sur 1-7.</translation>
    </message>
    <message>
        <source>:full</source>
        <extracomment>%1 a column.</extracomment>
        <translation>La colonne %1 est pleine.</translation>
    </message>
    <message>
        <source>:thinking</source>
        <extracomment>%1 the column tried, whose value is still being worked out.</extracomment>
        <translation>Colonne %1 … calcul en cours.</translation>
    </message>
    <message>
        <source>:right.win</source>
        <extracomment>%1 the right column.</extracomment>
        <translation>Bien ! La colonne %1 garde le gain.</translation>
    </message>
    <message>
        <source>:right.draw</source>
        <extracomment>%1 the right column.</extracomment>
        <translation>Bien ! La colonne %1 garde la nulle.</translation>
    </message>
    <message>
        <source>:wrong</source>
        <extracomment>%1 the column tried, %2 what it leads to (as Tip says it).</extracomment>
        <translation>La colonne %1 donne %2. Essaie encore.</translation>
    </message>
    <message>
        <source>:wrong.last</source>
        <extracomment>%1 the column tried, %2 what it leads to.</extracomment>
        <translation>La colonne %1 donne %2.</translation>
    </message>
    <message>
        <source>:reveal.one</source>
        <extracomment>%1 the right column; the board shows the line that follows.</extracomment>
        <translation>La bonne colonne est la %1 ; les pions numérotés montrent la suite.</translation>
    </message>
    <message>
        <source>:reveal.many</source>
        <extracomment>%1 the right columns, joined by :or.</extracomment>
        <translation>Les bonnes colonnes sont %1 ; les pions numérotés montrent la suite.</translation>
    </message>
    <message>
        <source>:or</source>
        <extracomment>Joins the right columns.</extracomment>
        <translation> ou </translation>
    </message>
    <message>
        <source>:done</source>
        <extracomment>%1 mistakes found, %2 mistakes in all.</extracomment>
        <translation>Terminé : tu as trouvé %1 des %2 erreurs.</translation>
    </message>
    <message>
        <source>:next</source>
        <extracomment>Button: the next mistake.</extracomment>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>:close</source>
        <extracomment>Button.</extracomment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>:a11y.answer</source>
        <extracomment>Accessible name of the line with the answer to a try.</extracomment>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>:none.both</source>
        <extracomment>Two players at one window: neither threw a win or a draw away.</extracomment>
        <translation>Personne n'a laissé échapper de gain ou de nulle dans cette partie : rien à améliorer ici.</translation>
    </message>
    <message>
        <source>:none.known</source>
        <extracomment>%1 the player: no move of theirs changed the outcome where it could be worked out; the earliest positions were too deep.</extracomment>
        <translation>%1 n'a laissé échapper ni gain ni nulle, pour autant qu'on puisse le dire : les premières positions sont trop profondes pour être calculées.</translation>
    </message>
    <message>
        <source>:none.both.known</source>
        <extracomment>Two players at one window: nobody threw a win or draw away where it could be worked out.</extracomment>
        <translation>Personne n'a laissé échapper de gain ou de nulle, pour autant qu'on puisse le dire : les premières positions sont trop profondes pour être calculées.</translation>
    </message>
</context>
<context>
    <name>TPuzzleDialog</name>
    <message>
        <source>:title</source>
        <extracomment>Window title.</extracomment>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>:heading</source>
        <extracomment>%1 the puzzle, %2 how many, %3 its difficulty 1-5.</extracomment>
        <translation>Problème %1 sur %2 · difficulté %3</translation>
    </message>
    <message>
        <source>:themes</source>
        <extracomment>After the heading: %1 the puzzle's themes.</extracomment>
        <translation> · %1</translation>
    </message>
    <message>
        <source>:theme.double-threat</source>
        <extracomment>A theme: two threats at once.</extracomment>
        <translation>double menace</translation>
    </message>
    <message>
        <source>:theme.odd-row-zugzwang</source>
        <extracomment>A theme: the opponent must play under a threat on row 3 or 5.</extracomment>
        <translation>zugzwang sur une rangée impaire</translation>
    </message>
    <message>
        <source>:theme.forced-checks</source>
        <extracomment>A theme: every move threatens four.</extracomment>
        <translation>une menace à chaque coup</translation>
    </message>
    <message>
        <source>:task</source>
        <extracomment>%1 own moves to win, the winning one included.</extracomment>
        <translation>À toi de jouer (jaune) : gagne en %1 coups, quelle que soit la défense.</translation>
    </message>
    <message>
        <source>:good</source>
        <extracomment>%1 own moves still to make.</extracomment>
        <translation>Bien. L'adversaire réfléchit… (encore %1 coups)</translation>
    </message>
    <message>
        <source>:replied</source>
        <extracomment>%1 the defence's column, %2 own moves still to make.</extracomment>
        <translation>L'adversaire joue la colonne %1. Encore %2 coups.</translation>
    </message>
    <message>
        <source>:wrong</source>
        <extracomment>%1 the column played.</extracomment>
        <translation>La colonne %1 ne gagne pas à temps. Les pions numérotés montrent la défense de l'adversaire.</translation>
    </message>
    <message>
        <source>:solved</source>
        <extracomment>The puzzle is solved.</extracomment>
        <translation>Résolu ! Quatre alignés.</translation>
    </message>
    <message>
        <source>:progress</source>
        <extracomment>%1 solved, %2 puzzles, %3 the run of puzzles solved at the first try, %4 the rating.</extracomment>
        <translation>Résolus : %1 sur %2 · série : %3 · classement : %4</translation>
    </message>
    <message>
        <source>:again</source>
        <extracomment>Button: the same puzzle from the start.</extracomment>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>:next</source>
        <extracomment>Button: another puzzle.</extracomment>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>:close</source>
        <extracomment>Button.</extracomment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>:a11y.task</source>
        <extracomment>Accessible name of the line with the task and the answers.</extracomment>
        <translation>Consigne</translation>
    </message>
</context>
</TS>
