<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <extracomment>Button of every confirming question: close it and do nothing.</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The confirming button of a question when the question names no other.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DealNumberDialog</name>
    <message>
        <source>Play Deal #</source>
        <extracomment>Title of the dialog that asks for a deal's number (verb + noun: play the deal with the number ...).</extracomment>
        <translation>Scegli smazzata</translation>
    </message>
    <message>
        <source>Deal number</source>
        <extracomment>Grey hint in the empty number field: the number of a deal (noun).</extracomment>
        <translation>Numero della smazzata</translation>
    </message>
    <message>
        <source>Deal #%1</source>
        <extracomment>Under the field: the number typed, as a deal's name.</extracomment>
        <translation>Smazzata n. %1</translation>
    </message>
    <message>
        <source>Enter a number from %1 to %2</source>
        <extracomment>Under the empty field: the numbers a deal may have.</extracomment>
        <translation>Inserisci un numero da %1 a %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button: close the dialog.</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Deal</source>
        <extracomment>Button (verb): deal and play the deal with the number typed.</extracomment>
        <translation>Distribuisci</translation>
    </message>
</context>
<context>
    <name>GameBoard</name>
    <message numerus="yes">
        <source>Moves: %1, %n of 52 cards on the foundations</source>
        <extracomment>What a screen reader says for the footer; %1 the moves, %n the cards on the foundations.</extracomment>
        <translation><numerusform>Mosse: %1, %n carta su 52 sulle fondazioni</numerusform><numerusform>Mosse: %1, %n carte su 52 sulle fondazioni</numerusform></translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <extracomment>The number of moves made, in the footer.</extracomment>
        <translation>Mosse: %1</translation>
    </message>
    <message>
        <source>%1/52</source>
        <extracomment>The cards on the foundations out of 52, in the footer.</extracomment>
        <translation>%1/52</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button's tooltip: %1 its name, %2 its keys.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Back to Menu</source>
        <extracomment>Leave the table for the main menu (the game stays).</extracomment>
        <translation>Torna al menu</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Start a new game (a new deal).</extracomment>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Take back the last move (verb, the command).</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Make again the move taken back (verb, the command).</extracomment>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Time %1</source>
        <extracomment>What a screen reader says for the clock; %1 is the time played ("3:07").</extracomment>
        <translation>Tempo %1</translation>
    </message>
    <message>
        <source>Deal #%1</source>
        <extracomment>Under the clock for a numbered deal; %1 is its number.</extracomment>
        <translation>Smazzata n. %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>Show a hint: a message naming a good move (the command; a noun in English).</extracomment>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>Open the game's menu (a sheet from the bottom).</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>No moves available!</source>
        <extracomment>The hint's message when no card can move.</extracomment>
        <translation>Nessuna mossa possibile!</translation>
    </message>
    <message>
        <source>Move %1 to foundation</source>
        <extracomment>The hint's message: %1 the card to move ("7♣"), to its foundation.</extracomment>
        <translation>Sposta %1 sulla sua fondazione</translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <extracomment>The hint's message: %1 the card to move, %2 the card it goes onto ("7♣", "8♥").</extracomment>
        <translation>Sposta %1 su %2</translation>
    </message>
    <message>
        <source>Dealing…</source>
        <extracomment>Shown over the table while a winnable deal is being found (verb: the cards are being dealt).</extracomment>
        <translation>Distribuzione…</translation>
    </message>
    <message>
        <source>Game table</source>
        <extracomment>Accessible name of the playing area (read by screen readers): the card table, not a table of data.</extracomment>
        <translation>Tavolo da gioco</translation>
    </message>
    <message>
        <source>Finish Game</source>
        <extracomment>Button over the table, shown when the rest of the game can play itself: finish the game automatically (verb).</extracomment>
        <translation>Completa partita</translation>
    </message>
    <message>
        <source>Restart Deal?</source>
        <extracomment>Title of the question asked before the same deal (the same cards) is played again from the start.</extracomment>
        <translation>Ricominciare la smazzata?</translation>
    </message>
    <message>
        <source>Are you sure you want to play this deal again from the start? Your current progress will be lost.</source>
        <translation>Vuoi davvero rigiocare questa smazzata dall'inizio? I progressi attuali andranno persi.</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>Confirming button of that question (verb: play the deal again from the start).</extracomment>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>New Game?</source>
        <extracomment>Title of the question asked before a new game replaces the one in progress.</extracomment>
        <translation>Nuova partita?</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game? Your current progress will be lost.</source>
        <translation>Vuoi davvero iniziare una nuova partita? I progressi attuali andranno persi.</translation>
    </message>
</context>
<context>
    <name>GameMenuSheet</name>
    <message>
        <source>New Game</source>
        <extracomment>Entry of the game menu: start a new deal.</extracomment>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Restart Deal</source>
        <translation>Ricomincia smazzata</translation>
    </message>
    <message>
        <source>Play Deal #…</source>
        <translation>Gioca la smazzata n.…</translation>
    </message>
    <message>
        <source>Can I still win?</source>
        <translation>Posso ancora vincere?</translation>
    </message>
    <message>
        <source>Show a Winning Move</source>
        <translation>Mostra una mossa vincente</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu principale</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Mostra la soluzione</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Quillmar Solitaire</source>
        <translation>Quillmar Solitaire</translation>
    </message>
</context>
<context>
    <name>MainMenuScreen</name>
    <message>
        <source>Quillmar Solitaire</source>
        <translation>Quillmar Solitaire</translation>
    </message>
    <message>
        <source>Baker's Dozen</source>
        <extracomment>The name of the patience (card game) this is, under the title: thirteen columns of four cards, built down regardless of suit.</extracomment>
        <translation>Dozzina del fornaio</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <extracomment>Main menu button (verb): go back to the unfinished game.</extracomment>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Main menu button, and the confirming button of the 'New Game?' question: start a new game (a new deal).</extracomment>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Statistics</source>
        <extracomment>Main menu button: opens the statistics screen.</extracomment>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>How to Play</source>
        <extracomment>Main menu button: opens the rules and the help.</extracomment>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Main menu button: opens the settings screen.</extracomment>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>New Game?</source>
        <extracomment>Title of the question asked before a new game replaces the unfinished one.</extracomment>
        <translation>Nuova partita?</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game? Your current progress will be lost.</source>
        <translation>Vuoi davvero iniziare una nuova partita? I progressi attuali andranno persi.</translation>
    </message>
</context>
<context>
    <name>NoMovesOverlay</name>
    <message>
        <source>Undo</source>
        <extracomment>Left button of the box shown when no move is left: take back the last move (verb).</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Right button of that box: start a new game at once.</extracomment>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>No Moves Left</source>
        <extracomment>Title of that box: no column's top card can move any more.</extracomment>
        <translation>Nessuna mossa</translation>
    </message>
    <message numerus="yes">
        <source>%n of 52 cards placed</source>
        <extracomment>How many cards reached the foundations.</extracomment>
        <translation><numerusform>%n carta su 52 sistemata</numerusform><numerusform>%n carte su 52 sistemate</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <extracomment>How many moves the game took.</extracomment>
        <translation><numerusform>%n mossa</numerusform><numerusform>%n mosse</numerusform></translation>
    </message>
</context>
<context>
    <name>ScreenTitleBar</name>
    <message>
        <source>Back (%1)</source>
        <extracomment>Tooltip of the back arrow; %1 is its keys ("Esc, Alt+Left").</extracomment>
        <translation>Indietro (%1)</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Accessible name of the back arrow at the top left of the settings, statistics and help screens (go back to the previous screen).</extracomment>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <extracomment>Title of the settings screen.</extracomment>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Audio</source>
        <extracomment>Heading of the sound and music section.</extracomment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <extracomment>Title of a switch (one line, cut off beyond about 30 characters at the smallest window).</extracomment>
        <translation>Effetti sonori</translation>
    </message>
    <message>
        <source>Play sounds for card movements</source>
        <translation>Riproduci suoni quando le carte si muovono</translation>
    </message>
    <message>
        <source>Music</source>
        <extracomment>Title of a switch (one line: about 30 characters at most).</extracomment>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Play background music</source>
        <extracomment>Explanation under the 'Music' switch (wraps).</extracomment>
        <translation>Riproduci musica di sottofondo</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>Heading of the section about how the cards look and move: the card table (the playing area), not a table of data.</extracomment>
        <translation>Tavolo</translation>
    </message>
    <message>
        <source>Animate card moves</source>
        <extracomment>Title of a switch: cards slide to their new place instead of jumping there.</extracomment>
        <translation>Anima le mosse</translation>
    </message>
    <message>
        <source>Slide cards to their new place</source>
        <translation>Le carte scorrono fino al loro nuovo posto</translation>
    </message>
    <message>
        <source>Cards fit the window</source>
        <translation>Carte adattate alla finestra</translation>
    </message>
    <message>
        <source>Cards grow with the window's width and height (%1, %2 and %3 zoom)</source>
        <extracomment>Explanation under the switch; %1, %2 and %3 are the keys that zoom in, out and back.</extracomment>
        <translation>Le carte crescono con la larghezza e l'altezza della finestra (zoom con %1, %2 e %3)</translation>
    </message>
    <message>
        <source>Suit in the corners</source>
        <translation>Seme negli angoli</translation>
    </message>
    <message>
        <source>Every card shows its suit beside the rank, also in a closed fan</source>
        <translation>Ogni carta mostra il seme accanto al valore, anche in un ventaglio chiuso</translation>
    </message>
    <message>
        <source>Four-colour suits</source>
        <extracomment>Title of a switch: each suit in its own colour.</extracomment>
        <translation>Semi in quattro colori</translation>
    </message>
    <message>
        <source>Hearts red, diamonds blue, clubs green, spades black</source>
        <translation>Cuori rossi, quadri blu, fiori verdi, picche nere</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the section about how games are dealt and checked.</extracomment>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Winnable deals only</source>
        <extracomment>Title of a switch: every new game is a deal (noun: an arrangement of the cards) that can be won.</extracomment>
        <translation>Solo smazzate vincibili</translation>
    </message>
    <message>
        <source>New deals are checked by the solver first</source>
        <translation>Le nuove smazzate vengono prima verificate dal risolutore</translation>
    </message>
    <message>
        <source>Warn when a move loses the win</source>
        <translation>Avviso di mossa perdente</translation>
    </message>
    <message>
        <source>The solver checks each move in the background</source>
        <translation>Il risolutore controlla ogni mossa in secondo piano</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>Heading of the section where the game's language is chosen.</extracomment>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The first entry of the language list: follow the computer's language.</extracomment>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <extracomment>Flat button at the end of the settings: puts every setting back to how it was at first.</extracomment>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <extracomment>Title of the question asked before resetting the settings.</extracomment>
        <translation>Ripristina impostazioni</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to defaults?</source>
        <translation>Vuoi davvero riportare tutte le impostazioni ai valori predefiniti?</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Confirming button of that question (verb).</extracomment>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>SolutionBar</name>
    <message>
        <source>Solution paused: %1 of %2 moves shown</source>
        <translation>Soluzione in pausa: %1 mosse mostrate su %2</translation>
    </message>
    <message>
        <source>Showing the solution: %1 of %2 moves</source>
        <translation>Soluzione in corso: %1 mosse su %2</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
</context>
<context>
    <name>SolverAnswerBar</name>
    <message>
        <source>Thinking…</source>
        <translation>Sto pensando…</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verifica in corso…</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Take back that many moves, back to where the game could still be won (a verb).</extracomment>
        <translation>Annulla</translation>
    </message>
    <message numerus="yes">
        <source>Undo %n</source>
        <translation><numerusform>Annulla %n mossa</numerusform><numerusform>Annulla %n mosse</numerusform></translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button in that bar while the solver works: drop the question.</extracomment>
        <translation>Interrompi</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Quillmar Solitaire cannot start because its settings store cannot be opened.

%1</source>
        <extracomment>The window shown when the game cannot start; %1 is a paragraph saying why.</extracomment>
        <translation>Quillmar Solitaire non può avviarsi perché non riesce ad aprire l'archivio delle impostazioni.

%1</translation>
    </message>
    <message>
        <source>The reason is unknown.</source>
        <translation>Il motivo è sconosciuto.</translation>
    </message>
    <message>
        <source>Quillmar Solitaire is already open on the computer “%1”, which shares this settings folder. Two games at once would overwrite each other's statistics and saved game: close it there, then start it here.

If it is no longer running there, delete the file %2 and start again.</source>
        <extracomment>The window shown when the game cannot start; %1 the other computer's name, %2 a file.</extracomment>
        <translation>Quillmar Solitaire è già aperto sul computer «%1», che condivide questa cartella delle impostazioni. Due partite insieme si sovrascriverebbero a vicenda statistiche e partita salvata: chiudilo lì, poi avvialo qui.

Se lì non è più in esecuzione, elimina il file %2 e avvia di nuovo il gioco.</translation>
    </message>
    <message>
        <source>Quillmar Solitaire is already running, but it does not answer. Two games at once would overwrite each other's statistics and saved game: close the other one (or end it in the system's task manager), then start the game again.</source>
        <extracomment>The window shown when a second start cannot reach the game already running.</extracomment>
        <translation>Quillmar Solitaire è già in esecuzione, ma non risponde. Due partite insieme si sovrascriverebbero a vicenda statistiche e partita salvata: chiudi l'altra (o terminala dal gestore attività del sistema), poi avvia di nuovo il gioco.</translation>
    </message>
</context>
<context>
    <name>StartupErrorWindow</name>
    <message>
        <source>Quillmar Solitaire</source>
        <translation>Quillmar Solitaire</translation>
    </message>
    <message>
        <source>Cannot start</source>
        <extracomment>Heading of the window shown instead of the game when it cannot start (the game is the subject: 'the game cannot start').</extracomment>
        <translation>Impossibile avviare</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button (verb) that closes that window and ends the program.</extracomment>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>StatisticsScreen</name>
    <message>
        <source>-</source>
        <extracomment>Shown where there is no value yet.</extracomment>
        <translation>-</translation>
    </message>
    <message>
        <source>Games</source>
        <extracomment>Heading of the card with the numbers of games.</extracomment>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Played</source>
        <extracomment>Label under the number of games played (short: about 12 characters).</extracomment>
        <translation>Giocate</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>Label under the number of games won (short: about 12 characters).</extracomment>
        <translation>Vinte</translation>
    </message>
    <message>
        <source>Win Rate</source>
        <extracomment>Label under the share of games won (short: about 12 characters).</extracomment>
        <translation>Vittorie in %</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage; %1 is the number ("12.5").</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Heading of the card with the moves of won games.</extracomment>
        <translation>Mosse</translation>
    </message>
    <message>
        <source>Average</source>
        <extracomment>Label under an average (short: about 12 characters).</extracomment>
        <translation>Media</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>Label under the best (lowest or highest) figure (short: about 12 characters).</extracomment>
        <translation>Record</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Heading of the card with the playing times of won games.</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Win Streak</source>
        <extracomment>Heading of the card with the runs of games won in a row.</extracomment>
        <translation>Serie di vittorie</translation>
    </message>
    <message>
        <source>Current</source>
        <extracomment>Label under the current run of wins (short: about 12 characters).</extracomment>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Heading of the card with the scores of won games.</extracomment>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>Label under the sum of all scores (short: about 12 characters).</extracomment>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Last played: %1</source>
        <extracomment>Under the statistics; %1 is the date of the last deal.</extracomment>
        <translation>Ultima partita: %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <extracomment>Title of the statistics screen.</extracomment>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <extracomment>Tooltip and accessible name of the button at the top right, and the title of the question it asks: erase all statistics.</extracomment>
        <translation>Azzera statistiche</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all statistics? This cannot be undone.</source>
        <translation>Vuoi davvero azzerare tutte le statistiche? L'operazione non si può annullare.</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Confirming button of that question (verb).</extracomment>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>A game won after Show Solution has played any of its moves counts as played, not won: it ends the winning streak and adds no score.</source>
        <translation>Una partita vinta dopo che «Mostra la soluzione» ne ha giocato anche una sola mossa conta come giocata, non vinta: interrompe la serie di vittorie e non aggiunge punteggio.</translation>
    </message>
</context>
<context>
    <name>TutorialScreen</name>
    <message>
        <source>Objective</source>
        <translation>Obiettivo</translation>
    </message>
    <message>
        <source>Move all 52 cards to the four foundation piles, building each from Ace to King in the same suit.</source>
        <translation>Porta tutte le 52 carte sulle quattro fondazioni, costruendo ciascuna dall'Asso al Re dello stesso seme.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Preparazione</translation>
    </message>
    <message>
        <source>All 52 cards are dealt face-up into 13 columns of 4 cards each. Kings are automatically moved to the bottom of their columns at the start.</source>
        <translation>Tutte le 52 carte vengono distribuite scoperte in 13 colonne da 4 carte. All'inizio i Re vengono spostati automaticamente in fondo alla loro colonna.</translation>
    </message>
    <message>
        <source>Moving Cards</source>
        <translation>Spostare le carte</translation>
    </message>
    <message>
        <source>• Only the top card of each column can be moved
• Cards can be placed on a card one rank higher (regardless of suit)
• Example: A 5 can be placed on any 6
• Empty columns cannot be filled</source>
        <translation>• Si può spostare solo la carta in cima a ogni colonna
• Una carta si può mettere su una carta di valore immediatamente superiore (di qualunque seme)
• Esempio: un 5 si può mettere su qualsiasi 6
• Le colonne vuote non si possono riempire</translation>
    </message>
    <message>
        <source>Foundation Piles</source>
        <translation>Fondazioni</translation>
    </message>
    <message>
        <source>• Build foundations from Ace to King
• Each foundation must be the same suit
• Only Aces can start a foundation pile
• Double-tap a card to auto-move to foundation</source>
        <translation>• Costruisci le fondazioni dall'Asso al Re
• Ogni fondazione contiene un solo seme
• Solo un Asso può iniziare una fondazione
• Tocca due volte una carta per mandarla sulla sua fondazione</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>• Tap a card to select it
• Tap a valid destination to move
• Double-tap to auto-move to foundation
• Use Undo/Redo buttons to reverse moves</source>
        <translation>• Tocca una carta per selezionarla
• Tocca una destinazione valida per spostarla lì
• Tocca due volte per mandare una carta sulla sua fondazione
• Usa i pulsanti Annulla e Ripeti per tornare indietro sulle mosse</translation>
    </message>
    <message>
        <source>Tips &amp; Strategy</source>
        <translation>Consigli e strategia</translation>
    </message>
    <message>
        <source>• Focus on exposing Aces and low cards first
• Try to keep columns with useful cards accessible
• Remember: empty columns are permanent!
• Use the Hint button if you're stuck
• Over 99% of Baker's Dozen games are winnable</source>
        <translation>• Punta prima a liberare gli Assi e le carte basse
• Cerca di tenere accessibili le colonne con carte utili
• Ricorda: le colonne vuote restano vuote!
• Usa il pulsante Suggerimento se sei bloccato
• Oltre il 99% delle partite a Dozzina del fornaio è vincibile</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Tasti freccia</translation>
    </message>
    <message>
        <source>Move the cursor between the columns and the foundations</source>
        <translation>Sposta il cursore tra le colonne e le fondazioni</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home, Fine</translation>
    </message>
    <message>
        <source>Jump to the first or the last column</source>
        <translation>Vai alla prima o all'ultima colonna</translation>
    </message>
    <message>
        <source>Space, Return</source>
        <translation>Spazio, Invio</translation>
    </message>
    <message>
        <source>Tap the card under the cursor: select it, or move the selected card there</source>
        <translation>Tocca la carta sotto il cursore: selezionala, o spostaci la carta selezionata</translation>
    </message>
    <message>
        <source>1 to 9, 0, J, Q, K</source>
        <translation>Da 1 a 9, 0, J, Q, K</translation>
    </message>
    <message>
        <source>Tap columns 1 to 13 straight away: 2 then 3 moves the top card of column 2 onto column 3</source>
        <translation>Tocca direttamente le colonne da 1 a 13: 2 e poi 3 sposta la carta in cima alla colonna 2 sulla colonna 3</translation>
    </message>
    <message>
        <source>Send the card under the cursor to its foundation</source>
        <translation>Manda la carta sotto il cursore sulla sua fondazione</translation>
    </message>
    <message>
        <source>Close the hint, the solver's answer or the selection; with nothing open, go back</source>
        <translation>Chiudi il suggerimento, la risposta del risolutore o la selezione; se non c'è niente di aperto, torna indietro</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Show a winning move (the solver picks it)</source>
        <translation>Mostra una mossa vincente (la sceglie il risolutore)</translation>
    </message>
    <message>
        <source>Finish Game, when it is shown</source>
        <translation>Completa partita, quando compare</translation>
    </message>
    <message>
        <source>New game (asks first)</source>
        <translation>Nuova partita (chiede prima)</translation>
    </message>
    <message>
        <source>Restart the deal (asks first)</source>
        <translation>Ricomincia la smazzata (chiede prima)</translation>
    </message>
    <message>
        <source>%1; %2; %3</source>
        <extracomment>The three zoom keys, in the order of the action beside them.</extracomment>
        <translation>%1; %2; %3</translation>
    </message>
    <message>
        <source>Larger cards; smaller cards; the usual size</source>
        <translation>Carte più grandi; carte più piccole; dimensione normale</translation>
    </message>
    <message>
        <source>Game menu</source>
        <translation>Menu della partita</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Quit (an unfinished game is saved)</source>
        <translation>Esci (la partita in corso viene salvata)</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maiusc+Tab</translation>
    </message>
    <message>
        <source>Move between buttons and switches; Space or Return presses the one marked</source>
        <translation>Passa da un pulsante o interruttore all'altro; Spazio o Invio preme quello evidenziato</translation>
    </message>
    <message>
        <source>Up, Down, Page Up, Page Down</source>
        <translation>Su, Giù, Pag su, Pag giù</translation>
    </message>
    <message>
        <source>Scroll this page</source>
        <translation>Scorri questa pagina</translation>
    </message>
    <message>
        <source>How to Play</source>
        <extracomment>Title of the help screen.</extracomment>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>Did you know?</source>
        <extracomment>Heading of the box at the end of the help.</extracomment>
        <translation>Lo sapevi?</translation>
    </message>
    <message>
        <source>Baker's Dozen is one of the more skill-based solitaire games. Unlike Klondike, there's no hidden information - all cards are visible from the start!</source>
        <translation>La Dozzina del fornaio è uno dei solitari in cui conta di più l'abilità. A differenza del Klondike, non c'è niente di nascosto: tutte le carte sono visibili fin dall'inizio!</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <extracomment>Title of the section listing the keys.</extracomment>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Show Solution: the solver plays a winning line; any key or tap takes over</source>
        <translation>Mostra la soluzione: il risolutore gioca una linea vincente; qualsiasi tasto o tocco ti ridà il controllo</translation>
    </message>
</context>
<context>
    <name>WinOverlay</name>
    <message>
        <source>Menu</source>
        <extracomment>Left button of the box shown when the game is won: go to the main menu.</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Play Again</source>
        <extracomment>Right button of that box: start a new game (a new deal) at once.</extracomment>
        <translation>Gioca ancora</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <extracomment>Title of that box.</extracomment>
        <translation>Complimenti!</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score of the won game; %1 is the number.</extracomment>
        <translation>Punteggio: %1</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Label under the number of moves of the won game (short).</extracomment>
        <translation>Mosse</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Label under the playing time of the won game (short).</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Streak</source>
        <extracomment>Label under the number of games won in a row (short).</extracomment>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Shown by the solver: counted as played, not won</source>
        <translation>Mostrata dal risolutore: conta come giocata, non vinta</translation>
    </message>
</context>
<context>
    <name>quillmar::Formatter</name>
    <message>
        <source>Ace</source>
        <extracomment>A card's rank (the ace), put into "%1 of hearts" and "up to %1".</extracomment>
        <translation>Asso</translation>
    </message>
    <message>
        <source>Two</source>
        <extracomment>A card's rank (the two), put into "%1 of hearts" and "up to %1".</extracomment>
        <translation>Due</translation>
    </message>
    <message>
        <source>Three</source>
        <extracomment>A card's rank (the three).</extracomment>
        <translation>Tre</translation>
    </message>
    <message>
        <source>Four</source>
        <extracomment>A card's rank (the four).</extracomment>
        <translation>Quattro</translation>
    </message>
    <message>
        <source>Five</source>
        <extracomment>A card's rank (the five).</extracomment>
        <translation>Cinque</translation>
    </message>
    <message>
        <source>Six</source>
        <extracomment>A card's rank (the six).</extracomment>
        <translation>Sei</translation>
    </message>
    <message>
        <source>Seven</source>
        <extracomment>A card's rank (the seven).</extracomment>
        <translation>Sette</translation>
    </message>
    <message>
        <source>Eight</source>
        <extracomment>A card's rank (the eight).</extracomment>
        <translation>Otto</translation>
    </message>
    <message>
        <source>Nine</source>
        <extracomment>A card's rank (the nine).</extracomment>
        <translation>Nove</translation>
    </message>
    <message>
        <source>Ten</source>
        <extracomment>A card's rank (the ten).</extracomment>
        <translation>Dieci</translation>
    </message>
    <message>
        <source>Jack</source>
        <extracomment>A card's rank (the jack, the court card).</extracomment>
        <translation>Fante</translation>
    </message>
    <message>
        <source>Queen</source>
        <extracomment>A card's rank (the queen, the court card).</extracomment>
        <translation>Donna</translation>
    </message>
    <message>
        <source>King</source>
        <extracomment>A card's rank (the king, the court card).</extracomment>
        <translation>Re</translation>
    </message>
    <message>
        <source>%1 of hearts</source>
        <extracomment>A card's name for a screen reader; %1 is its rank ("Seven").</extracomment>
        <translation>%1 di cuori</translation>
    </message>
    <message>
        <source>%1 of diamonds</source>
        <extracomment>A card's name for a screen reader; %1 is its rank ("Seven").</extracomment>
        <translation>%1 di quadri</translation>
    </message>
    <message>
        <source>%1 of clubs</source>
        <extracomment>A card's name for a screen reader; %1 is its rank ("Seven").</extracomment>
        <translation>%1 di fiori</translation>
    </message>
    <message>
        <source>%1 of spades</source>
        <extracomment>A card's name for a screen reader; %1 is its rank ("Seven").</extracomment>
        <translation>%1 di picche</translation>
    </message>
    <message>
        <source>Column %1, empty</source>
        <extracomment>A column's name for a screen reader; %1 is its number (1 to 13).</extracomment>
        <translation>Colonna %1, vuota</translation>
    </message>
    <message numerus="yes">
        <source>Column %1, %n cards</source>
        <extracomment>A column's name for a screen reader; %1 its number, %n its cards.</extracomment>
        <translation><numerusform>Colonna %1, %n carta</numerusform><numerusform>Colonna %1, %n carte</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Column %1, %n cards, top %2</source>
        <extracomment>A column's name for a screen reader; %1 its number, %n its cards, %2 its top card's name.</extracomment>
        <translation><numerusform>Colonna %1, %n carta, in cima: %2</numerusform><numerusform>Colonna %1, %n carte, in cima: %2</numerusform></translation>
    </message>
    <message>
        <source>Hearts foundation, empty</source>
        <extracomment>A foundation's name for a screen reader, with no card on it.</extracomment>
        <translation>Fondazione di cuori, vuota</translation>
    </message>
    <message>
        <source>Diamonds foundation, empty</source>
        <extracomment>A foundation's name for a screen reader, with no card on it.</extracomment>
        <translation>Fondazione di quadri, vuota</translation>
    </message>
    <message>
        <source>Clubs foundation, empty</source>
        <extracomment>A foundation's name for a screen reader, with no card on it.</extracomment>
        <translation>Fondazione di fiori, vuota</translation>
    </message>
    <message>
        <source>Spades foundation, empty</source>
        <extracomment>A foundation's name for a screen reader, with no card on it.</extracomment>
        <translation>Fondazione di picche, vuota</translation>
    </message>
    <message>
        <source>Hearts foundation, up to %1</source>
        <extracomment>A foundation's name for a screen reader; %1 is the rank of its top card ("Five").</extracomment>
        <translation>Fondazione di cuori, in cima: %1</translation>
    </message>
    <message>
        <source>Diamonds foundation, up to %1</source>
        <extracomment>A foundation's name for a screen reader; %1 is the rank of its top card ("Five").</extracomment>
        <translation>Fondazione di quadri, in cima: %1</translation>
    </message>
    <message>
        <source>Clubs foundation, up to %1</source>
        <extracomment>A foundation's name for a screen reader; %1 is the rank of its top card ("Five").</extracomment>
        <translation>Fondazione di fiori, in cima: %1</translation>
    </message>
    <message>
        <source>Spades foundation, up to %1</source>
        <extracomment>A foundation's name for a screen reader; %1 is the rank of its top card ("Five").</extracomment>
        <translation>Fondazione di picche, in cima: %1</translation>
    </message>
</context>
<context>
    <name>quillmar::SavingNotifier</name>
    <message>
        <source>Progress is being saved again.</source>
        <translation>I progressi vengono di nuovo salvati.</translation>
    </message>
    <message>
        <source>Nothing will be saved: the folder %1 is read-only.</source>
        <extracomment>Told at the start when the game can read its settings but never write them.</extracomment>
        <translation>Non verrà salvato nulla: la cartella %1 è di sola lettura.</translation>
    </message>
    <message>
        <source>Nothing will be saved: %1 cannot be read.</source>
        <translation>Non verrà salvato nulla: impossibile leggere %1.</translation>
    </message>
    <message>
        <source>Nothing will be saved: the settings in %1 are damaged, and no copy of them can be kept beside them.</source>
        <translation>Non verrà salvato nulla: le impostazioni in %1 sono danneggiate e non se ne può conservare una copia accanto.</translation>
    </message>
    <message>
        <source>Nothing will be saved: the settings in %1 are damaged and cannot be repaired; a copy is kept in %2.</source>
        <extracomment>%1 the settings file, %2 the copy of it that was kept.</extracomment>
        <translation>Non verrà salvato nulla: le impostazioni in %1 sono danneggiate e non si possono riparare; una copia è conservata in %2.</translation>
    </message>
    <message>
        <source>Nothing will be saved: %1 is read-only.</source>
        <translation>Non verrà salvato nulla: %1 è di sola lettura.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: the folder %1 is missing. The game keeps trying.</source>
        <extracomment>Told once when changes stop reaching the disk; the game tries again by itself.</extracomment>
        <translation>Impossibile salvare i progressi: la cartella %1 non esiste. Il gioco continua a riprovare.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: the folder %1 is read-only. The game keeps trying.</source>
        <translation>Impossibile salvare i progressi: la cartella %1 è di sola lettura. Il gioco continua a riprovare.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: %1 is read-only. The game keeps trying.</source>
        <translation>Impossibile salvare i progressi: %1 è di sola lettura. Il gioco continua a riprovare.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: the disk holding %1 is read-only. The game keeps trying.</source>
        <extracomment>%1 is the settings folder on that disk.</extracomment>
        <translation>Impossibile salvare i progressi: il disco che contiene %1 è di sola lettura. Il gioco continua a riprovare.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: the disk is full. The game keeps trying.</source>
        <translation>Impossibile salvare i progressi: il disco è pieno. Il gioco continua a riprovare.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: the registry refuses the changes. The game keeps trying.</source>
        <translation>Impossibile salvare i progressi: il Registro di sistema rifiuta le modifiche. Il gioco continua a riprovare.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: %1 cannot be written. The game keeps trying.</source>
        <translation>Impossibile salvare i progressi: impossibile scrivere %1. Il gioco continua a riprovare.</translation>
    </message>
</context>
<context>
    <name>quillmar::SettingsPreferenceStore</name>
    <message>
        <source>%1 is not a file.</source>
        <extracomment>Why the game cannot start; %1 is the settings file's path.</extracomment>
        <translation>%1 non è un file.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <extracomment>Why the game cannot start; %1 is the settings file's path.</extracomment>
        <translation>Impossibile leggere %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <extracomment>Why the game cannot start; %1 is the settings folder's path.</extracomment>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The settings in %1 cannot be read.</source>
        <extracomment>Why the game cannot start; %1 is the settings file's path.</extracomment>
        <translation>Impossibile leggere le impostazioni in %1.</translation>
    </message>
    <message>
        <source>The settings in %1 are damaged.</source>
        <extracomment>Why the game cannot start; %1 is the settings file's path.</extracomment>
        <translation>Le impostazioni in %1 sono danneggiate.</translation>
    </message>
</context>
<context>
    <name>quillmar::SolverNotifier</name>
    <message>
        <source>Still winnable: next, move %1 to its foundation</source>
        <extracomment>The solver's answer; %1 is a card ("7♣").</extracomment>
        <translation>Ancora vincibile: ora sposta %1 sulla sua fondazione</translation>
    </message>
    <message>
        <source>Still winnable: next, bring %1 down onto %2</source>
        <extracomment>The solver's answer; %1 a card on a foundation, %2 the column's top card it goes onto.</extracomment>
        <translation>Ancora vincibile: ora riporta giù %1 su %2</translation>
    </message>
    <message>
        <source>Still winnable: next, move %1 to %2</source>
        <extracomment>The solver's answer; %1 a card, %2 the card it goes onto ("7♣", "8♥").</extracomment>
        <translation>Ancora vincibile: ora sposta %1 su %2</translation>
    </message>
    <message>
        <source>Winning move: %1 to its foundation</source>
        <extracomment>The solver's answer; %1 is a card ("7♣").</extracomment>
        <translation>Mossa vincente: %1 sulla sua fondazione</translation>
    </message>
    <message>
        <source>Winning move: %1 from its foundation to %2</source>
        <extracomment>The solver's answer; %1 a card on a foundation, %2 the column's top card it goes onto.</extracomment>
        <translation>Mossa vincente: %1 dalla sua fondazione su %2</translation>
    </message>
    <message>
        <source>Winning move: %1 to %2</source>
        <extracomment>The solver's answer; %1 a card, %2 the card it goes onto ("7♣", "8♥").</extracomment>
        <translation>Mossa vincente: %1 su %2</translation>
    </message>
    <message>
        <source>The game is won</source>
        <translation>La partita è vinta</translation>
    </message>
    <message>
        <source>Still winnable</source>
        <translation>Ancora vincibile</translation>
    </message>
    <message>
        <source>Could not decide in time</source>
        <translation>Impossibile decidere in tempo</translation>
    </message>
    <message>
        <source>This deal cannot be won</source>
        <translation>Questa smazzata non si può vincere</translation>
    </message>
    <message numerus="yes">
        <source>No move wins any more — it was winnable %n moves ago</source>
        <extracomment>"Show a Winning Move" on a lost game; %n moves back it could still be won.</extracomment>
        <translation><numerusform>Nessuna mossa vince più — era vincibile %n mossa fa</numerusform><numerusform>Nessuna mossa vince più — era vincibile %n mosse fa</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>No longer winnable — it was %n moves ago</source>
        <extracomment>"Can I still win?" on a lost game; %n moves back it could still be won.</extracomment>
        <translation><numerusform>Non più vincibile — lo era %n mossa fa</numerusform><numerusform>Non più vincibile — lo era %n mosse fa</numerusform></translation>
    </message>
    <message>
        <source>No move wins any more</source>
        <translation>Nessuna mossa vince più</translation>
    </message>
    <message>
        <source>No longer winnable</source>
        <translation>Non più vincibile</translation>
    </message>
    <message>
        <source>That move lost the win</source>
        <translation>Quella mossa ti ha fatto perdere la vittoria</translation>
    </message>
</context>
</TS>
