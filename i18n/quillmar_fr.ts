<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <extracomment>Button of every confirming question: close it and do nothing.</extracomment>
        <translation>Annuler</translation>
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
        <translation>Donne à jouer</translation>
    </message>
    <message>
        <source>Deal number</source>
        <extracomment>Grey hint in the empty number field: the number of a deal (noun).</extracomment>
        <translation>Numéro de donne</translation>
    </message>
    <message>
        <source>Deal #%1</source>
        <extracomment>Under the field: the number typed, as a deal's name.</extracomment>
        <translation>Donne n° %1</translation>
    </message>
    <message>
        <source>Enter a number from %1 to %2</source>
        <extracomment>Under the empty field: the numbers a deal may have.</extracomment>
        <translation>Saisissez un nombre de %1 à %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button: close the dialog.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Deal</source>
        <extracomment>Button (verb): deal and play the deal with the number typed.</extracomment>
        <translation>Distribuer</translation>
    </message>
</context>
<context>
    <name>GameBoard</name>
    <message numerus="yes">
        <source>Moves: %1, %n of 52 cards on the foundations</source>
        <extracomment>What a screen reader says for the footer; %1 the moves, %n the cards on the foundations.</extracomment>
        <translation><numerusform>Coups : %1, fondations : %n carte sur 52</numerusform><numerusform>Coups : %1, fondations : %n cartes sur 52</numerusform></translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <extracomment>The number of moves made, in the footer.</extracomment>
        <translation>Coups : %1</translation>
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
        <translation>Retour au menu</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Start a new game (a new deal).</extracomment>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Take back the last move (verb, the command).</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Make again the move taken back (verb, the command).</extracomment>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Time %1</source>
        <extracomment>What a screen reader says for the clock; %1 is the time played ("3:07").</extracomment>
        <translation>Temps %1</translation>
    </message>
    <message>
        <source>Deal #%1</source>
        <extracomment>Under the clock for a numbered deal; %1 is its number.</extracomment>
        <translation>Donne n° %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>Show a hint: a message naming a good move (the command; a noun in English).</extracomment>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>Open the game's menu (a sheet from the bottom).</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>No moves available!</source>
        <extracomment>The hint's message when no card can move.</extracomment>
        <translation>Aucun coup possible !</translation>
    </message>
    <message>
        <source>Move %1 to foundation</source>
        <extracomment>The hint's message: %1 the card to move ("7♣"), to its foundation.</extracomment>
        <translation>Placez %1 sur sa fondation</translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <extracomment>The hint's message: %1 the card to move, %2 the card it goes onto ("7♣", "8♥").</extracomment>
        <translation>Placez %1 sur %2</translation>
    </message>
    <message>
        <source>Dealing…</source>
        <extracomment>Shown over the table while a winnable deal is being found (verb: the cards are being dealt).</extracomment>
        <translation>Distribution…</translation>
    </message>
    <message>
        <source>Game table</source>
        <extracomment>Accessible name of the playing area (read by screen readers): the card table, not a table of data.</extracomment>
        <translation>Table de jeu</translation>
    </message>
    <message>
        <source>Finish Game</source>
        <extracomment>Button over the table, shown when the rest of the game can play itself: finish the game automatically (verb).</extracomment>
        <translation>Terminer la partie</translation>
    </message>
    <message>
        <source>Restart Deal?</source>
        <extracomment>Title of the question asked before the same deal (the same cards) is played again from the start.</extracomment>
        <translation>Recommencer la donne ?</translation>
    </message>
    <message>
        <source>Are you sure you want to play this deal again from the start? Your current progress will be lost.</source>
        <translation>Voulez-vous vraiment rejouer cette donne depuis le début ? Votre progression actuelle sera perdue.</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>Confirming button of that question (verb: play the deal again from the start).</extracomment>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>New Game?</source>
        <extracomment>Title of the question asked before a new game replaces the one in progress.</extracomment>
        <translation>Nouvelle partie ?</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game? Your current progress will be lost.</source>
        <translation>Voulez-vous vraiment commencer une nouvelle partie ? Votre progression actuelle sera perdue.</translation>
    </message>
</context>
<context>
    <name>GameMenuSheet</name>
    <message>
        <source>New Game</source>
        <extracomment>Entry of the game menu: start a new deal.</extracomment>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Restart Deal</source>
        <translation>Recommencer la donne</translation>
    </message>
    <message>
        <source>Play Deal #…</source>
        <translation>Jouer la donne n°…</translation>
    </message>
    <message>
        <source>Can I still win?</source>
        <translation>Puis-je encore gagner ?</translation>
    </message>
    <message>
        <source>Show a Winning Move</source>
        <translation>Montrer un coup gagnant</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Montrer la solution</translation>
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
        <translation>Douzaine du boulanger</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <extracomment>Main menu button (verb): go back to the unfinished game.</extracomment>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Main menu button, and the confirming button of the 'New Game?' question: start a new game (a new deal).</extracomment>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Statistics</source>
        <extracomment>Main menu button: opens the statistics screen.</extracomment>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>How to Play</source>
        <extracomment>Main menu button: opens the rules and the help.</extracomment>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Main menu button: opens the settings screen.</extracomment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>New Game?</source>
        <extracomment>Title of the question asked before a new game replaces the unfinished one.</extracomment>
        <translation>Nouvelle partie ?</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game? Your current progress will be lost.</source>
        <translation>Voulez-vous vraiment commencer une nouvelle partie ? Votre progression actuelle sera perdue.</translation>
    </message>
</context>
<context>
    <name>NoMovesOverlay</name>
    <message>
        <source>Undo</source>
        <extracomment>Left button of the box shown when no move is left: take back the last move (verb).</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Right button of that box: start a new game at once.</extracomment>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>No Moves Left</source>
        <extracomment>Title of that box: no column's top card can move any more.</extracomment>
        <translation>Plus aucun coup</translation>
    </message>
    <message numerus="yes">
        <source>%n of 52 cards placed</source>
        <extracomment>How many cards reached the foundations.</extracomment>
        <translation><numerusform>%n carte sur 52 placée</numerusform><numerusform>%n cartes sur 52 placées</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <extracomment>How many moves the game took.</extracomment>
        <translation><numerusform>%n coup</numerusform><numerusform>%n coups</numerusform></translation>
    </message>
</context>
<context>
    <name>ScreenTitleBar</name>
    <message>
        <source>Back (%1)</source>
        <extracomment>Tooltip of the back arrow; %1 is its keys ("Esc, Alt+Left").</extracomment>
        <translation>Retour (%1)</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Accessible name of the back arrow at the top left of the settings, statistics and help screens (go back to the previous screen).</extracomment>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <extracomment>Title of the settings screen.</extracomment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Audio</source>
        <extracomment>Heading of the sound and music section.</extracomment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <extracomment>Title of a switch (one line, cut off beyond about 30 characters at the smallest window).</extracomment>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>Play sounds for card movements</source>
        <translation>Jouer des sons quand les cartes se déplacent</translation>
    </message>
    <message>
        <source>Music</source>
        <extracomment>Title of a switch (one line: about 30 characters at most).</extracomment>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Play background music</source>
        <extracomment>Explanation under the 'Music' switch (wraps).</extracomment>
        <translation>Jouer une musique de fond</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>Heading of the section about how the cards look and move: the card table (the playing area), not a table of data.</extracomment>
        <translation>Table de jeu</translation>
    </message>
    <message>
        <source>Animate card moves</source>
        <extracomment>Title of a switch: cards slide to their new place instead of jumping there.</extracomment>
        <translation>Animer les déplacements</translation>
    </message>
    <message>
        <source>Slide cards to their new place</source>
        <translation>Les cartes glissent jusqu'à leur nouvelle place</translation>
    </message>
    <message>
        <source>Cards fit the window</source>
        <translation>Cartes ajustées à la fenêtre</translation>
    </message>
    <message>
        <source>Cards grow with the window's width and height (%1, %2 and %3 zoom)</source>
        <extracomment>Explanation under the switch; %1, %2 and %3 are the keys that zoom in, out and back.</extracomment>
        <translation>Les cartes grandissent avec la largeur et la hauteur de la fenêtre (zoom avec %1, %2 et %3)</translation>
    </message>
    <message>
        <source>Suit in the corners</source>
        <translation>Couleur dans les coins</translation>
    </message>
    <message>
        <source>Every card shows its suit beside the rank, also in a closed fan</source>
        <translation>Chaque carte montre le symbole de sa couleur à côté de sa valeur, même dans un éventail serré</translation>
    </message>
    <message>
        <source>Four-colour suits</source>
        <extracomment>Title of a switch: each suit in its own colour.</extracomment>
        <translation>Jeu à quatre couleurs</translation>
    </message>
    <message>
        <source>Hearts red, diamonds blue, clubs green, spades black</source>
        <translation>Cœur en rouge, carreau en bleu, trèfle en vert, pique en noir</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the section about how games are dealt and checked.</extracomment>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Winnable deals only</source>
        <extracomment>Title of a switch: every new game is a deal (noun: an arrangement of the cards) that can be won.</extracomment>
        <translation>Donnes gagnables uniquement</translation>
    </message>
    <message>
        <source>New deals are checked by the solver first</source>
        <translation>Les nouvelles donnes sont d'abord vérifiées par le solveur</translation>
    </message>
    <message>
        <source>Warn when a move loses the win</source>
        <translation>Avertir d'un coup perdant</translation>
    </message>
    <message>
        <source>The solver checks each move in the background</source>
        <translation>Le solveur vérifie chaque coup en arrière-plan</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>Heading of the section where the game's language is chosen.</extracomment>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The first entry of the language list: follow the computer's language.</extracomment>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <extracomment>Flat button at the end of the settings: puts every setting back to how it was at first.</extracomment>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <extracomment>Title of the question asked before resetting the settings.</extracomment>
        <translation>Réinitialiser les paramètres</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to defaults?</source>
        <translation>Voulez-vous vraiment rétablir tous les paramètres par défaut ?</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Confirming button of that question (verb).</extracomment>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>SolutionBar</name>
    <message>
        <source>Solution paused: %1 of %2 moves shown</source>
        <translation>Solution en pause : %1 coups montrés sur %2</translation>
    </message>
    <message>
        <source>Showing the solution: %1 of %2 moves</source>
        <translation>Solution en cours : %1 coups sur %2</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>SolverAnswerBar</name>
    <message>
        <source>Thinking…</source>
        <translation>Réflexion…</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Take back that many moves, back to where the game could still be won (a verb).</extracomment>
        <translation>Annuler le coup</translation>
    </message>
    <message numerus="yes">
        <source>Undo %n</source>
        <translation><numerusform>Annuler %n coup</numerusform><numerusform>Annuler %n coups</numerusform></translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button in that bar while the solver works: drop the question.</extracomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Quillmar Solitaire cannot start because its settings store cannot be opened.

%1</source>
        <extracomment>The window shown when the game cannot start; %1 is a paragraph saying why.</extracomment>
        <translation>Quillmar Solitaire ne peut pas démarrer, car son stockage des paramètres ne peut pas être ouvert.

%1</translation>
    </message>
    <message>
        <source>The reason is unknown.</source>
        <translation>La raison est inconnue.</translation>
    </message>
    <message>
        <source>Quillmar Solitaire is already open on the computer “%1”, which shares this settings folder. Two games at once would overwrite each other's statistics and saved game: close it there, then start it here.

If it is no longer running there, delete the file %2 and start again.</source>
        <extracomment>The window shown when the game cannot start; %1 the other computer's name, %2 a file.</extracomment>
        <translation>Quillmar Solitaire est déjà ouvert sur l'ordinateur « %1 », qui partage ce dossier de paramètres. Deux parties à la fois écraseraient mutuellement leurs statistiques et leur partie sauvegardée : fermez-le là-bas, puis lancez-le ici.

S'il ne tourne plus là-bas, supprimez le fichier %2 et relancez le jeu.</translation>
    </message>
    <message>
        <source>Quillmar Solitaire is already running, but it does not answer. Two games at once would overwrite each other's statistics and saved game: close the other one (or end it in the system's task manager), then start the game again.</source>
        <extracomment>The window shown when a second start cannot reach the game already running.</extracomment>
        <translation>Quillmar Solitaire est déjà lancé, mais ne répond pas. Deux parties à la fois écraseraient mutuellement leurs statistiques et leur partie sauvegardée : fermez l'autre (ou arrêtez-la dans le gestionnaire des tâches du système), puis relancez le jeu.</translation>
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
        <translation>Démarrage impossible</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button (verb) that closes that window and ends the program.</extracomment>
        <translation>Quitter</translation>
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
        <translation>Parties</translation>
    </message>
    <message>
        <source>Played</source>
        <extracomment>Label under the number of games played (short: about 12 characters).</extracomment>
        <translation>Jouées</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>Label under the number of games won (short: about 12 characters).</extracomment>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Win Rate</source>
        <extracomment>Label under the share of games won (short: about 12 characters).</extracomment>
        <translation>% de victoires</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage; %1 is the number ("12.5").</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Heading of the card with the moves of won games.</extracomment>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Average</source>
        <extracomment>Label under an average (short: about 12 characters).</extracomment>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>Label under the best (lowest or highest) figure (short: about 12 characters).</extracomment>
        <translation>Record</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Heading of the card with the playing times of won games.</extracomment>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Win Streak</source>
        <extracomment>Heading of the card with the runs of games won in a row.</extracomment>
        <translation>Série de victoires</translation>
    </message>
    <message>
        <source>Current</source>
        <extracomment>Label under the current run of wins (short: about 12 characters).</extracomment>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Heading of the card with the scores of won games.</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>Label under the sum of all scores (short: about 12 characters).</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Last played: %1</source>
        <extracomment>Under the statistics; %1 is the date of the last deal.</extracomment>
        <translation>Dernière partie : %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <extracomment>Title of the statistics screen.</extracomment>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <extracomment>Tooltip and accessible name of the button at the top right, and the title of the question it asks: erase all statistics.</extracomment>
        <translation>Réinitialiser les statistiques</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all statistics? This cannot be undone.</source>
        <translation>Voulez-vous vraiment réinitialiser toutes les statistiques ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Confirming button of that question (verb).</extracomment>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>A game won after Show Solution has played any of its moves counts as played, not won: it ends the winning streak and adds no score.</source>
        <translation>Une partie gagnée après que « Montrer la solution » a joué l'un de ses coups compte comme jouée, non gagnée : elle interrompt la série de victoires et n'ajoute aucun score.</translation>
    </message>
</context>
<context>
    <name>TutorialScreen</name>
    <message>
        <source>Objective</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Move all 52 cards to the four foundation piles, building each from Ace to King in the same suit.</source>
        <translation>Placez les 52 cartes sur les quatre fondations, en montant chacune de l'As au Roi dans une même couleur.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Mise en place</translation>
    </message>
    <message>
        <source>All 52 cards are dealt face-up into 13 columns of 4 cards each. Kings are automatically moved to the bottom of their columns at the start.</source>
        <translation>Les 52 cartes sont distribuées face visible en 13 colonnes de 4 cartes. Au départ, les Rois sont automatiquement placés tout en dessous de leur colonne.</translation>
    </message>
    <message>
        <source>Moving Cards</source>
        <translation>Déplacer les cartes</translation>
    </message>
    <message>
        <source>• Only the top card of each column can be moved
• Cards can be placed on a card one rank higher (regardless of suit)
• Example: A 5 can be placed on any 6
• Empty columns cannot be filled</source>
        <translation>• Seule la carte du dessus de chaque colonne peut être déplacée
• Une carte peut être posée sur une carte de rang immédiatement supérieur (quelle que soit la couleur)
• Exemple : un 5 peut être posé sur n'importe quel 6
• Les colonnes vides ne peuvent pas être remplies</translation>
    </message>
    <message>
        <source>Foundation Piles</source>
        <translation>Fondations</translation>
    </message>
    <message>
        <source>• Build foundations from Ace to King
• Each foundation must be the same suit
• Only Aces can start a foundation pile
• Double-tap a card to auto-move to foundation</source>
        <translation>• Montez les fondations de l'As au Roi
• Chaque fondation ne reçoit qu'une seule couleur
• Seul un As peut commencer une fondation
• Touchez deux fois une carte pour l'envoyer sur sa fondation</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>• Tap a card to select it
• Tap a valid destination to move
• Double-tap to auto-move to foundation
• Use Undo/Redo buttons to reverse moves</source>
        <translation>• Touchez une carte pour la sélectionner
• Touchez une destination valide pour l'y déplacer
• Touchez deux fois une carte pour l'envoyer sur sa fondation
• Les boutons Annuler et Rétablir défont et refont les coups</translation>
    </message>
    <message>
        <source>Tips &amp; Strategy</source>
        <translation>Conseils et stratégie</translation>
    </message>
    <message>
        <source>• Focus on exposing Aces and low cards first
• Try to keep columns with useful cards accessible
• Remember: empty columns are permanent!
• Use the Hint button if you're stuck
• Over 99% of Baker's Dozen games are winnable</source>
        <translation>• Dégagez d'abord les As et les petites cartes
• Gardez accessibles les colonnes qui contiennent des cartes utiles
• N'oubliez pas : une colonne vide le reste pour de bon !
• Utilisez le bouton Indice si vous êtes bloqué
• Plus de 99 % des parties de Douzaine du boulanger sont gagnables</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Touches fléchées</translation>
    </message>
    <message>
        <source>Move the cursor between the columns and the foundations</source>
        <translation>Déplacer le curseur entre les colonnes et les fondations</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Origine, Fin</translation>
    </message>
    <message>
        <source>Jump to the first or the last column</source>
        <translation>Aller à la première ou à la dernière colonne</translation>
    </message>
    <message>
        <source>Space, Return</source>
        <translation>Espace, Entrée</translation>
    </message>
    <message>
        <source>Tap the card under the cursor: select it, or move the selected card there</source>
        <translation>Toucher la carte sous le curseur : la sélectionner, ou y poser la carte sélectionnée</translation>
    </message>
    <message>
        <source>1 to 9, 0, J, Q, K</source>
        <translation>1 à 9, 0, J, Q, K</translation>
    </message>
    <message>
        <source>Tap columns 1 to 13 straight away: 2 then 3 moves the top card of column 2 onto column 3</source>
        <translation>Toucher directement les colonnes 1 à 13 : 2 puis 3 pose la carte du dessus de la colonne 2 sur la colonne 3</translation>
    </message>
    <message>
        <source>Send the card under the cursor to its foundation</source>
        <translation>Envoyer la carte sous le curseur sur sa fondation</translation>
    </message>
    <message>
        <source>Close the hint, the solver's answer or the selection; with nothing open, go back</source>
        <translation>Fermer l'indice, la réponse du solveur ou la sélection ; si rien n'est ouvert, revenir en arrière</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Show a winning move (the solver picks it)</source>
        <translation>Montrer un coup gagnant (choisi par le solveur)</translation>
    </message>
    <message>
        <source>Finish Game, when it is shown</source>
        <translation>Terminer la partie, quand le bouton est affiché</translation>
    </message>
    <message>
        <source>New game (asks first)</source>
        <translation>Nouvelle partie (avec confirmation)</translation>
    </message>
    <message>
        <source>Restart the deal (asks first)</source>
        <translation>Recommencer la donne (avec confirmation)</translation>
    </message>
    <message>
        <source>%1; %2; %3</source>
        <extracomment>The three zoom keys, in the order of the action beside them.</extracomment>
        <translation>%1 ; %2 ; %3</translation>
    </message>
    <message>
        <source>Larger cards; smaller cards; the usual size</source>
        <translation>Cartes plus grandes ; cartes plus petites ; taille normale</translation>
    </message>
    <message>
        <source>Game menu</source>
        <translation>Menu de la partie</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Quit (an unfinished game is saved)</source>
        <translation>Quitter (une partie en cours est sauvegardée)</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>Move between buttons and switches; Space or Return presses the one marked</source>
        <translation>Passer d'un bouton ou d'un interrupteur à l'autre ; Espace ou Entrée active celui qui est marqué</translation>
    </message>
    <message>
        <source>Up, Down, Page Up, Page Down</source>
        <translation>Haut, Bas, Page préc., Page suiv.</translation>
    </message>
    <message>
        <source>Scroll this page</source>
        <translation>Faire défiler cette page</translation>
    </message>
    <message>
        <source>How to Play</source>
        <extracomment>Title of the help screen.</extracomment>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Did you know?</source>
        <extracomment>Heading of the box at the end of the help.</extracomment>
        <translation>Le saviez-vous ?</translation>
    </message>
    <message>
        <source>Baker's Dozen is one of the more skill-based solitaire games. Unlike Klondike, there's no hidden information - all cards are visible from the start!</source>
        <translation>La Douzaine du boulanger est l'une des réussites où l'habileté compte le plus. Contrairement au Klondike, rien n'est caché : toutes les cartes sont visibles dès le début !</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <extracomment>Title of the section listing the keys.</extracomment>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Show Solution: the solver plays a winning line; any key or tap takes over</source>
        <translation>Montrer la solution : le solveur joue une suite gagnante ; toute touche ou tout appui vous rend la main</translation>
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
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <extracomment>Title of that box.</extracomment>
        <translation>Félicitations !</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score of the won game; %1 is the number.</extracomment>
        <translation>Score : %1</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Label under the number of moves of the won game (short).</extracomment>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Label under the playing time of the won game (short).</extracomment>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Streak</source>
        <extracomment>Label under the number of games won in a row (short).</extracomment>
        <translation>Série</translation>
    </message>
    <message>
        <source>Shown by the solver: counted as played, not won</source>
        <translation>Montrée par le solveur : comptée comme jouée, non gagnée</translation>
    </message>
</context>
<context>
    <name>quillmar::Formatter</name>
    <message>
        <source>Ace</source>
        <extracomment>A card's rank (the ace), put into "%1 of hearts" and "up to %1".</extracomment>
        <translation>As</translation>
    </message>
    <message>
        <source>Two</source>
        <extracomment>A card's rank (the two), put into "%1 of hearts" and "up to %1".</extracomment>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <extracomment>A card's rank (the three).</extracomment>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <extracomment>A card's rank (the four).</extracomment>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <extracomment>A card's rank (the five).</extracomment>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <extracomment>A card's rank (the six).</extracomment>
        <translation>Six</translation>
    </message>
    <message>
        <source>Seven</source>
        <extracomment>A card's rank (the seven).</extracomment>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <extracomment>A card's rank (the eight).</extracomment>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <extracomment>A card's rank (the nine).</extracomment>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Ten</source>
        <extracomment>A card's rank (the ten).</extracomment>
        <translation>Dix</translation>
    </message>
    <message>
        <source>Jack</source>
        <extracomment>A card's rank (the jack, the court card).</extracomment>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <extracomment>A card's rank (the queen, the court card).</extracomment>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <extracomment>A card's rank (the king, the court card).</extracomment>
        <translation>Roi</translation>
    </message>
    <message>
        <source>%1 of hearts</source>
        <extracomment>A card's name for a screen reader; %1 is its rank ("Seven").</extracomment>
        <translation>%1 de cœur</translation>
    </message>
    <message>
        <source>%1 of diamonds</source>
        <extracomment>A card's name for a screen reader; %1 is its rank ("Seven").</extracomment>
        <translation>%1 de carreau</translation>
    </message>
    <message>
        <source>%1 of clubs</source>
        <extracomment>A card's name for a screen reader; %1 is its rank ("Seven").</extracomment>
        <translation>%1 de trèfle</translation>
    </message>
    <message>
        <source>%1 of spades</source>
        <extracomment>A card's name for a screen reader; %1 is its rank ("Seven").</extracomment>
        <translation>%1 de pique</translation>
    </message>
    <message>
        <source>Column %1, empty</source>
        <extracomment>A column's name for a screen reader; %1 is its number (1 to 13).</extracomment>
        <translation>Colonne %1, vide</translation>
    </message>
    <message numerus="yes">
        <source>Column %1, %n cards</source>
        <extracomment>A column's name for a screen reader; %1 its number, %n its cards.</extracomment>
        <translation><numerusform>Colonne %1, %n carte</numerusform><numerusform>Colonne %1, %n cartes</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Column %1, %n cards, top %2</source>
        <extracomment>A column's name for a screen reader; %1 its number, %n its cards, %2 its top card's name.</extracomment>
        <translation><numerusform>Colonne %1, %n carte, dessus : %2</numerusform><numerusform>Colonne %1, %n cartes, dessus : %2</numerusform></translation>
    </message>
    <message>
        <source>Hearts foundation, empty</source>
        <extracomment>A foundation's name for a screen reader, with no card on it.</extracomment>
        <translation>Fondation de cœur, vide</translation>
    </message>
    <message>
        <source>Diamonds foundation, empty</source>
        <extracomment>A foundation's name for a screen reader, with no card on it.</extracomment>
        <translation>Fondation de carreau, vide</translation>
    </message>
    <message>
        <source>Clubs foundation, empty</source>
        <extracomment>A foundation's name for a screen reader, with no card on it.</extracomment>
        <translation>Fondation de trèfle, vide</translation>
    </message>
    <message>
        <source>Spades foundation, empty</source>
        <extracomment>A foundation's name for a screen reader, with no card on it.</extracomment>
        <translation>Fondation de pique, vide</translation>
    </message>
    <message>
        <source>Hearts foundation, up to %1</source>
        <extracomment>A foundation's name for a screen reader; %1 is the rank of its top card ("Five").</extracomment>
        <translation>Fondation de cœur, dessus : %1</translation>
    </message>
    <message>
        <source>Diamonds foundation, up to %1</source>
        <extracomment>A foundation's name for a screen reader; %1 is the rank of its top card ("Five").</extracomment>
        <translation>Fondation de carreau, dessus : %1</translation>
    </message>
    <message>
        <source>Clubs foundation, up to %1</source>
        <extracomment>A foundation's name for a screen reader; %1 is the rank of its top card ("Five").</extracomment>
        <translation>Fondation de trèfle, dessus : %1</translation>
    </message>
    <message>
        <source>Spades foundation, up to %1</source>
        <extracomment>A foundation's name for a screen reader; %1 is the rank of its top card ("Five").</extracomment>
        <translation>Fondation de pique, dessus : %1</translation>
    </message>
</context>
<context>
    <name>quillmar::SavingNotifier</name>
    <message>
        <source>Progress is being saved again.</source>
        <translation>La progression est de nouveau enregistrée.</translation>
    </message>
    <message>
        <source>Nothing will be saved: the folder %1 is read-only.</source>
        <extracomment>Told at the start when the game can read its settings but never write them.</extracomment>
        <translation>Rien ne sera enregistré : le dossier %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>Nothing will be saved: %1 cannot be read.</source>
        <translation>Rien ne sera enregistré : %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Nothing will be saved: the settings in %1 are damaged, and no copy of them can be kept beside them.</source>
        <translation>Rien ne sera enregistré : les paramètres enregistrés dans %1 sont endommagés, et aucune copie ne peut en être gardée à côté.</translation>
    </message>
    <message>
        <source>Nothing will be saved: the settings in %1 are damaged and cannot be repaired; a copy is kept in %2.</source>
        <extracomment>%1 the settings file, %2 the copy of it that was kept.</extracomment>
        <translation>Rien ne sera enregistré : les paramètres enregistrés dans %1 sont endommagés et ne peuvent pas être réparés ; une copie est conservée dans %2.</translation>
    </message>
    <message>
        <source>Nothing will be saved: %1 is read-only.</source>
        <translation>Rien ne sera enregistré : %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: the folder %1 is missing. The game keeps trying.</source>
        <extracomment>Told once when changes stop reaching the disk; the game tries again by itself.</extracomment>
        <translation>La progression ne peut pas être enregistrée : le dossier %1 est introuvable. Le jeu continue d'essayer.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: the folder %1 is read-only. The game keeps trying.</source>
        <translation>La progression ne peut pas être enregistrée : le dossier %1 est en lecture seule. Le jeu continue d'essayer.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: %1 is read-only. The game keeps trying.</source>
        <translation>La progression ne peut pas être enregistrée : %1 est en lecture seule. Le jeu continue d'essayer.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: the disk holding %1 is read-only. The game keeps trying.</source>
        <extracomment>%1 is the settings folder on that disk.</extracomment>
        <translation>La progression ne peut pas être enregistrée : le disque contenant %1 est en lecture seule. Le jeu continue d'essayer.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: the disk is full. The game keeps trying.</source>
        <translation>La progression ne peut pas être enregistrée : le disque est plein. Le jeu continue d'essayer.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: the registry refuses the changes. The game keeps trying.</source>
        <translation>La progression ne peut pas être enregistrée : le Registre refuse les modifications. Le jeu continue d'essayer.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: %1 cannot be written. The game keeps trying.</source>
        <translation>La progression ne peut pas être enregistrée : %1 ne peut pas être écrit. Le jeu continue d'essayer.</translation>
    </message>
</context>
<context>
    <name>quillmar::SettingsPreferenceStore</name>
    <message>
        <source>%1 is not a file.</source>
        <extracomment>Why the game cannot start; %1 is the settings file's path.</extracomment>
        <translation>%1 n'est pas un fichier.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <extracomment>Why the game cannot start; %1 is the settings file's path.</extracomment>
        <translation>%1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <extracomment>Why the game cannot start; %1 is the settings folder's path.</extracomment>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The settings in %1 cannot be read.</source>
        <extracomment>Why the game cannot start; %1 is the settings file's path.</extracomment>
        <translation>Les paramètres enregistrés dans %1 ne peuvent pas être lus.</translation>
    </message>
    <message>
        <source>The settings in %1 are damaged.</source>
        <extracomment>Why the game cannot start; %1 is the settings file's path.</extracomment>
        <translation>Les paramètres enregistrés dans %1 sont endommagés.</translation>
    </message>
</context>
<context>
    <name>quillmar::SolverNotifier</name>
    <message>
        <source>Still winnable: next, move %1 to its foundation</source>
        <extracomment>The solver's answer; %1 is a card ("7♣").</extracomment>
        <translation>Encore gagnable : ensuite, placez %1 sur sa fondation</translation>
    </message>
    <message>
        <source>Still winnable: next, bring %1 down onto %2</source>
        <extracomment>The solver's answer; %1 a card on a foundation, %2 the column's top card it goes onto.</extracomment>
        <translation>Encore gagnable : ensuite, redescendez %1 sur %2</translation>
    </message>
    <message>
        <source>Still winnable: next, move %1 to %2</source>
        <extracomment>The solver's answer; %1 a card, %2 the card it goes onto ("7♣", "8♥").</extracomment>
        <translation>Encore gagnable : ensuite, placez %1 sur %2</translation>
    </message>
    <message>
        <source>Winning move: %1 to its foundation</source>
        <extracomment>The solver's answer; %1 is a card ("7♣").</extracomment>
        <translation>Coup gagnant : %1 sur sa fondation</translation>
    </message>
    <message>
        <source>Winning move: %1 from its foundation to %2</source>
        <extracomment>The solver's answer; %1 a card on a foundation, %2 the column's top card it goes onto.</extracomment>
        <translation>Coup gagnant : %1 de sa fondation sur %2</translation>
    </message>
    <message>
        <source>Winning move: %1 to %2</source>
        <extracomment>The solver's answer; %1 a card, %2 the card it goes onto ("7♣", "8♥").</extracomment>
        <translation>Coup gagnant : %1 sur %2</translation>
    </message>
    <message>
        <source>The game is won</source>
        <translation>La partie est gagnée</translation>
    </message>
    <message>
        <source>Still winnable</source>
        <translation>Encore gagnable</translation>
    </message>
    <message>
        <source>Could not decide in time</source>
        <translation>Impossible de trancher à temps</translation>
    </message>
    <message>
        <source>This deal cannot be won</source>
        <translation>Cette donne ne peut pas être gagnée</translation>
    </message>
    <message numerus="yes">
        <source>No move wins any more — it was winnable %n moves ago</source>
        <extracomment>"Show a Winning Move" on a lost game; %n moves back it could still be won.</extracomment>
        <translation><numerusform>Plus aucun coup ne gagne — c'était gagnable il y a %n coup</numerusform><numerusform>Plus aucun coup ne gagne — c'était gagnable il y a %n coups</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>No longer winnable — it was %n moves ago</source>
        <extracomment>"Can I still win?" on a lost game; %n moves back it could still be won.</extracomment>
        <translation><numerusform>Plus gagnable — la partie l'était il y a %n coup</numerusform><numerusform>Plus gagnable — la partie l'était il y a %n coups</numerusform></translation>
    </message>
    <message>
        <source>No move wins any more</source>
        <translation>Plus aucun coup ne gagne</translation>
    </message>
    <message>
        <source>No longer winnable</source>
        <translation>Plus gagnable</translation>
    </message>
    <message>
        <source>That move lost the win</source>
        <translation>Ce coup vous a coûté la victoire</translation>
    </message>
</context>
</TS>
