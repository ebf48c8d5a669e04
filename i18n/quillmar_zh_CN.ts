<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <extracomment>Button of every confirming question: close it and do nothing.</extracomment>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The confirming button of a question when the question names no other.</extracomment>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>DealNumberDialog</name>
    <message>
        <source>Play Deal #</source>
        <extracomment>Title of the dialog that asks for a deal's number (verb + noun: play the deal with the number ...).</extracomment>
        <translation>按编号开局</translation>
    </message>
    <message>
        <source>Deal number</source>
        <extracomment>Grey hint in the empty number field: the number of a deal (noun).</extracomment>
        <translation>牌局编号</translation>
    </message>
    <message>
        <source>Deal #%1</source>
        <extracomment>Under the field: the number typed, as a deal's name.</extracomment>
        <translation>牌局 #%1</translation>
    </message>
    <message>
        <source>Enter a number from %1 to %2</source>
        <extracomment>Under the empty field: the numbers a deal may have.</extracomment>
        <translation>请输入 %1 到 %2 之间的数字</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button: close the dialog.</extracomment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Deal</source>
        <extracomment>Button (verb): deal and play the deal with the number typed.</extracomment>
        <translation>发牌</translation>
    </message>
</context>
<context>
    <name>GameBoard</name>
    <message numerus="yes">
        <source>Moves: %1, %n of 52 cards on the foundations</source>
        <extracomment>What a screen reader says for the footer; %1 the moves, %n the cards on the foundations.</extracomment>
        <translation><numerusform>步数：%1，收牌堆中有 %n 张牌（共 52 张）</numerusform></translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <extracomment>The number of moves made, in the footer.</extracomment>
        <translation>步数：%1</translation>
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
        <translation>返回菜单</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Start a new game (a new deal).</extracomment>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Take back the last move (verb, the command).</extracomment>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Make again the move taken back (verb, the command).</extracomment>
        <translation>重做</translation>
    </message>
    <message>
        <source>Time %1</source>
        <extracomment>What a screen reader says for the clock; %1 is the time played ("3:07").</extracomment>
        <translation>用时 %1</translation>
    </message>
    <message>
        <source>Deal #%1</source>
        <extracomment>Under the clock for a numbered deal; %1 is its number.</extracomment>
        <translation>牌局 #%1</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>Show a hint: a message naming a good move (the command; a noun in English).</extracomment>
        <translation>提示</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>Open the game's menu (a sheet from the bottom).</extracomment>
        <translation>菜单</translation>
    </message>
    <message>
        <source>No moves available!</source>
        <extracomment>The hint's message when no card can move.</extracomment>
        <translation>没有可以移动的牌！</translation>
    </message>
    <message>
        <source>Move %1 to foundation</source>
        <extracomment>The hint's message: %1 the card to move ("7♣"), to its foundation.</extracomment>
        <translation>把 %1 移到收牌堆</translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <extracomment>The hint's message: %1 the card to move, %2 the card it goes onto ("7♣", "8♥").</extracomment>
        <translation>把 %1 移到 %2 上</translation>
    </message>
    <message>
        <source>Dealing…</source>
        <extracomment>Shown over the table while a winnable deal is being found (verb: the cards are being dealt).</extracomment>
        <translation>正在发牌…</translation>
    </message>
    <message>
        <source>Game table</source>
        <extracomment>Accessible name of the playing area (read by screen readers): the card table, not a table of data.</extracomment>
        <translation>牌桌</translation>
    </message>
    <message>
        <source>Finish Game</source>
        <extracomment>Button over the table, shown when the rest of the game can play itself: finish the game automatically (verb).</extracomment>
        <translation>自动完成</translation>
    </message>
    <message>
        <source>Restart Deal?</source>
        <extracomment>Title of the question asked before the same deal (the same cards) is played again from the start.</extracomment>
        <translation>重玩本局？</translation>
    </message>
    <message>
        <source>Are you sure you want to play this deal again from the start? Your current progress will be lost.</source>
        <translation>确定要从头重玩这一局吗？当前进度将会丢失。</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>Confirming button of that question (verb: play the deal again from the start).</extracomment>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>New Game?</source>
        <extracomment>Title of the question asked before a new game replaces the one in progress.</extracomment>
        <translation>开始新游戏？</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game? Your current progress will be lost.</source>
        <translation>确定要开始新游戏吗？当前进度将会丢失。</translation>
    </message>
</context>
<context>
    <name>GameMenuSheet</name>
    <message>
        <source>New Game</source>
        <extracomment>Entry of the game menu: start a new deal.</extracomment>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Restart Deal</source>
        <translation>重玩本局</translation>
    </message>
    <message>
        <source>Play Deal #…</source>
        <translation>按编号开局…</translation>
    </message>
    <message>
        <source>Can I still win?</source>
        <translation>还能赢吗？</translation>
    </message>
    <message>
        <source>Show a Winning Move</source>
        <translation>显示制胜一步</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>主菜单</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>玩法说明</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>显示解法</translation>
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
        <translation>面包师的一打</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <extracomment>Main menu button (verb): go back to the unfinished game.</extracomment>
        <translation>继续游戏</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Main menu button, and the confirming button of the 'New Game?' question: start a new game (a new deal).</extracomment>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Statistics</source>
        <extracomment>Main menu button: opens the statistics screen.</extracomment>
        <translation>统计</translation>
    </message>
    <message>
        <source>How to Play</source>
        <extracomment>Main menu button: opens the rules and the help.</extracomment>
        <translation>玩法说明</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Main menu button: opens the settings screen.</extracomment>
        <translation>设置</translation>
    </message>
    <message>
        <source>New Game?</source>
        <extracomment>Title of the question asked before a new game replaces the unfinished one.</extracomment>
        <translation>开始新游戏？</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game? Your current progress will be lost.</source>
        <translation>确定要开始新游戏吗？当前进度将会丢失。</translation>
    </message>
</context>
<context>
    <name>NoMovesOverlay</name>
    <message>
        <source>Undo</source>
        <extracomment>Left button of the box shown when no move is left: take back the last move (verb).</extracomment>
        <translation>撤销</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Right button of that box: start a new game at once.</extracomment>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>No Moves Left</source>
        <extracomment>Title of that box: no column's top card can move any more.</extracomment>
        <translation>无路可走</translation>
    </message>
    <message numerus="yes">
        <source>%n of 52 cards placed</source>
        <extracomment>How many cards reached the foundations.</extracomment>
        <translation><numerusform>已收 %n 张牌（共 52 张）</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <extracomment>How many moves the game took.</extracomment>
        <translation><numerusform>%n 步</numerusform></translation>
    </message>
</context>
<context>
    <name>ScreenTitleBar</name>
    <message>
        <source>Back (%1)</source>
        <extracomment>Tooltip of the back arrow; %1 is its keys ("Esc, Alt+Left").</extracomment>
        <translation>返回 (%1)</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Accessible name of the back arrow at the top left of the settings, statistics and help screens (go back to the previous screen).</extracomment>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <extracomment>Title of the settings screen.</extracomment>
        <translation>设置</translation>
    </message>
    <message>
        <source>Audio</source>
        <extracomment>Heading of the sound and music section.</extracomment>
        <translation>音频</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <extracomment>Title of a switch (one line, cut off beyond about 30 characters at the smallest window).</extracomment>
        <translation>音效</translation>
    </message>
    <message>
        <source>Play sounds for card movements</source>
        <translation>移动纸牌时播放音效</translation>
    </message>
    <message>
        <source>Music</source>
        <extracomment>Title of a switch (one line: about 30 characters at most).</extracomment>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Play background music</source>
        <extracomment>Explanation under the 'Music' switch (wraps).</extracomment>
        <translation>播放背景音乐</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>Heading of the section about how the cards look and move: the card table (the playing area), not a table of data.</extracomment>
        <translation>牌桌</translation>
    </message>
    <message>
        <source>Animate card moves</source>
        <extracomment>Title of a switch: cards slide to their new place instead of jumping there.</extracomment>
        <translation>纸牌移动动画</translation>
    </message>
    <message>
        <source>Slide cards to their new place</source>
        <translation>纸牌平滑地滑到新位置</translation>
    </message>
    <message>
        <source>Cards fit the window</source>
        <translation>纸牌适应窗口大小</translation>
    </message>
    <message>
        <source>Cards grow with the window's width and height (%1, %2 and %3 zoom)</source>
        <extracomment>Explanation under the switch; %1, %2 and %3 are the keys that zoom in, out and back.</extracomment>
        <translation>纸牌随窗口的宽度和高度放大（缩放：%1、%2 和 %3）</translation>
    </message>
    <message>
        <source>Suit in the corners</source>
        <translation>角上显示花色</translation>
    </message>
    <message>
        <source>Every card shows its suit beside the rank, also in a closed fan</source>
        <translation>每张牌都在点数旁显示花色，叠得很紧时也一样</translation>
    </message>
    <message>
        <source>Four-colour suits</source>
        <extracomment>Title of a switch: each suit in its own colour.</extracomment>
        <translation>四色花色</translation>
    </message>
    <message>
        <source>Hearts red, diamonds blue, clubs green, spades black</source>
        <translation>红桃为红色，方块为蓝色，梅花为绿色，黑桃为黑色</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the section about how games are dealt and checked.</extracomment>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Winnable deals only</source>
        <extracomment>Title of a switch: every new game is a deal (noun: an arrangement of the cards) that can be won.</extracomment>
        <translation>只发可以获胜的牌局</translation>
    </message>
    <message>
        <source>New deals are checked by the solver first</source>
        <translation>新牌局会先由求解器检验</translation>
    </message>
    <message>
        <source>Warn when a move loses the win</source>
        <translation>错失胜局时提醒</translation>
    </message>
    <message>
        <source>The solver checks each move in the background</source>
        <translation>求解器在后台检查每一步</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>Heading of the section where the game's language is chosen.</extracomment>
        <translation>语言</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The first entry of the language list: follow the computer's language.</extracomment>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <extracomment>Flat button at the end of the settings: puts every setting back to how it was at first.</extracomment>
        <translation>恢复默认设置</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <extracomment>Title of the question asked before resetting the settings.</extracomment>
        <translation>重置设置</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to defaults?</source>
        <translation>确定要将所有设置恢复为默认值吗？</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Confirming button of that question (verb).</extracomment>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>SolutionBar</name>
    <message>
        <source>Solution paused: %1 of %2 moves shown</source>
        <translation>解法已暂停：已演示 %1 步，共 %2 步</translation>
    </message>
    <message>
        <source>Showing the solution: %1 of %2 moves</source>
        <translation>正在演示解法：第 %1 步，共 %2 步</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>单步</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>SolverAnswerBar</name>
    <message>
        <source>Thinking…</source>
        <translation>思考中…</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>检查中…</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Take back that many moves, back to where the game could still be won (a verb).</extracomment>
        <translation>撤销</translation>
    </message>
    <message numerus="yes">
        <source>Undo %n</source>
        <translation><numerusform>撤销 %n 步</numerusform></translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button in that bar while the solver works: drop the question.</extracomment>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Quillmar Solitaire cannot start because its settings store cannot be opened.

%1</source>
        <extracomment>The window shown when the game cannot start; %1 is a paragraph saying why.</extracomment>
        <translation>无法打开设置存储，因此 Quillmar Solitaire 无法启动。

%1</translation>
    </message>
    <message>
        <source>The reason is unknown.</source>
        <translation>原因不明。</translation>
    </message>
    <message>
        <source>Quillmar Solitaire is already open on the computer “%1”, which shares this settings folder. Two games at once would overwrite each other's statistics and saved game: close it there, then start it here.

If it is no longer running there, delete the file %2 and start again.</source>
        <extracomment>The window shown when the game cannot start; %1 the other computer's name, %2 a file.</extracomment>
        <translation>Quillmar Solitaire 已在共享此设置文件夹的计算机“%1”上打开。同时运行两个游戏会互相覆盖统计数据和已保存的游戏：请先在那里关闭，再在这里启动。

如果那里已不再运行，请删除文件 %2，然后重新启动。</translation>
    </message>
    <message>
        <source>Quillmar Solitaire is already running, but it does not answer. Two games at once would overwrite each other's statistics and saved game: close the other one (or end it in the system's task manager), then start the game again.</source>
        <extracomment>The window shown when a second start cannot reach the game already running.</extracomment>
        <translation>Quillmar Solitaire 已在运行，但没有响应。同时运行两个游戏会互相覆盖统计数据和已保存的游戏：请关闭另一个（或在系统的任务管理器中结束它），然后重新启动游戏。</translation>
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
        <translation>无法启动</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button (verb) that closes that window and ends the program.</extracomment>
        <translation>退出</translation>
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
        <translation>对局</translation>
    </message>
    <message>
        <source>Played</source>
        <extracomment>Label under the number of games played (short: about 12 characters).</extracomment>
        <translation>已玩</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>Label under the number of games won (short: about 12 characters).</extracomment>
        <translation>获胜</translation>
    </message>
    <message>
        <source>Win Rate</source>
        <extracomment>Label under the share of games won (short: about 12 characters).</extracomment>
        <translation>胜率</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage; %1 is the number ("12.5").</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Heading of the card with the moves of won games.</extracomment>
        <translation>步数</translation>
    </message>
    <message>
        <source>Average</source>
        <extracomment>Label under an average (short: about 12 characters).</extracomment>
        <translation>平均</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>Label under the best (lowest or highest) figure (short: about 12 characters).</extracomment>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Heading of the card with the playing times of won games.</extracomment>
        <translation>用时</translation>
    </message>
    <message>
        <source>Win Streak</source>
        <extracomment>Heading of the card with the runs of games won in a row.</extracomment>
        <translation>连胜</translation>
    </message>
    <message>
        <source>Current</source>
        <extracomment>Label under the current run of wins (short: about 12 characters).</extracomment>
        <translation>当前</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Heading of the card with the scores of won games.</extracomment>
        <translation>得分</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>Label under the sum of all scores (short: about 12 characters).</extracomment>
        <translation>总计</translation>
    </message>
    <message>
        <source>Last played: %1</source>
        <extracomment>Under the statistics; %1 is the date of the last deal.</extracomment>
        <translation>上次游戏：%1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <extracomment>Title of the statistics screen.</extracomment>
        <translation>统计</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <extracomment>Tooltip and accessible name of the button at the top right, and the title of the question it asks: erase all statistics.</extracomment>
        <translation>重置统计</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all statistics? This cannot be undone.</source>
        <translation>确定要重置所有统计数据吗？此操作无法撤销。</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Confirming button of that question (verb).</extracomment>
        <translation>重置</translation>
    </message>
    <message>
        <source>A game won after Show Solution has played any of its moves counts as played, not won: it ends the winning streak and adds no score.</source>
        <translation>“显示解法”只要走过其中任何一步，这局即使获胜也只计为已玩，不计为获胜：连胜就此中断，也不加分。</translation>
    </message>
</context>
<context>
    <name>TutorialScreen</name>
    <message>
        <source>Objective</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Move all 52 cards to the four foundation piles, building each from Ace to King in the same suit.</source>
        <translation>把全部 52 张牌移到四个收牌堆，每堆都是同一花色，从 A 依次叠到 K。</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>开局</translation>
    </message>
    <message>
        <source>All 52 cards are dealt face-up into 13 columns of 4 cards each. Kings are automatically moved to the bottom of their columns at the start.</source>
        <translation>52 张牌全部正面朝上发成 13 列，每列 4 张。开局时，K 会自动移到所在列其他牌的下面。</translation>
    </message>
    <message>
        <source>Moving Cards</source>
        <translation>移动纸牌</translation>
    </message>
    <message>
        <source>• Only the top card of each column can be moved
• Cards can be placed on a card one rank higher (regardless of suit)
• Example: A 5 can be placed on any 6
• Empty columns cannot be filled</source>
        <translation>• 只能移动每列最上面的一张牌
• 牌可以放在比它大一点的牌上（不论花色）
• 例如：5 可以放在任意一张 6 上
• 空列不能再放牌</translation>
    </message>
    <message>
        <source>Foundation Piles</source>
        <translation>收牌堆</translation>
    </message>
    <message>
        <source>• Build foundations from Ace to King
• Each foundation must be the same suit
• Only Aces can start a foundation pile
• Double-tap a card to auto-move to foundation</source>
        <translation>• 收牌堆从 A 叠到 K
• 每个收牌堆只能放同一花色
• 只有 A 能开始一个收牌堆
• 双击一张牌，它会自动移到收牌堆</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>• Tap a card to select it
• Tap a valid destination to move
• Double-tap to auto-move to foundation
• Use Undo/Redo buttons to reverse moves</source>
        <translation>• 单击一张牌即可选中
• 单击可以放置的位置即可移动
• 双击可自动移到收牌堆
• 使用“撤销”和“重做”按钮撤回或恢复步骤</translation>
    </message>
    <message>
        <source>Tips &amp; Strategy</source>
        <translation>技巧与策略</translation>
    </message>
    <message>
        <source>• Focus on exposing Aces and low cards first
• Try to keep columns with useful cards accessible
• Remember: empty columns are permanent!
• Use the Hint button if you're stuck
• Over 99% of Baker's Dozen games are winnable</source>
        <translation>• 优先想办法让 A 和小牌露出来
• 尽量让有用的牌保持容易取到
• 记住：空列会一直空着！
• 卡住时可以使用“提示”按钮
• 超过 99% 的“面包师的一打”牌局都能获胜</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>方向键</translation>
    </message>
    <message>
        <source>Move the cursor between the columns and the foundations</source>
        <translation>在各列和收牌堆之间移动光标</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home、End</translation>
    </message>
    <message>
        <source>Jump to the first or the last column</source>
        <translation>跳到第一列或最后一列</translation>
    </message>
    <message>
        <source>Space, Return</source>
        <translation>空格、回车</translation>
    </message>
    <message>
        <source>Tap the card under the cursor: select it, or move the selected card there</source>
        <translation>相当于单击光标处的牌：选中它，或把已选中的牌移到那里</translation>
    </message>
    <message>
        <source>1 to 9, 0, J, Q, K</source>
        <translation>1–9、0、J、Q、K</translation>
    </message>
    <message>
        <source>Tap columns 1 to 13 straight away: 2 then 3 moves the top card of column 2 onto column 3</source>
        <translation>直接单击第 1–13 列：先按 2 再按 3，会把第 2 列最上面的牌移到第 3 列</translation>
    </message>
    <message>
        <source>Send the card under the cursor to its foundation</source>
        <translation>把光标处的牌送到收牌堆</translation>
    </message>
    <message>
        <source>Close the hint, the solver's answer or the selection; with nothing open, go back</source>
        <translation>关闭提示、求解器的回答或取消选择；没有可关闭的内容时返回</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Show a winning move (the solver picks it)</source>
        <translation>显示一步制胜走法（由求解器选出）</translation>
    </message>
    <message>
        <source>Finish Game, when it is shown</source>
        <translation>“自动完成”（显示时）</translation>
    </message>
    <message>
        <source>New game (asks first)</source>
        <translation>新游戏（会先确认）</translation>
    </message>
    <message>
        <source>Restart the deal (asks first)</source>
        <translation>重玩本局（会先确认）</translation>
    </message>
    <message>
        <source>%1; %2; %3</source>
        <extracomment>The three zoom keys, in the order of the action beside them.</extracomment>
        <translation>%1；%2；%3</translation>
    </message>
    <message>
        <source>Larger cards; smaller cards; the usual size</source>
        <translation>放大纸牌；缩小纸牌；恢复默认大小</translation>
    </message>
    <message>
        <source>Game menu</source>
        <translation>游戏菜单</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>玩法说明</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Quit (an unfinished game is saved)</source>
        <translation>退出（未完成的游戏会保存）</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab、Shift+Tab</translation>
    </message>
    <message>
        <source>Move between buttons and switches; Space or Return presses the one marked</source>
        <translation>在按钮和开关之间移动；空格或回车键按下当前标记的一项</translation>
    </message>
    <message>
        <source>Up, Down, Page Up, Page Down</source>
        <translation>↑、↓、Page Up、Page Down</translation>
    </message>
    <message>
        <source>Scroll this page</source>
        <translation>滚动本页</translation>
    </message>
    <message>
        <source>How to Play</source>
        <extracomment>Title of the help screen.</extracomment>
        <translation>玩法说明</translation>
    </message>
    <message>
        <source>Did you know?</source>
        <extracomment>Heading of the box at the end of the help.</extracomment>
        <translation>你知道吗？</translation>
    </message>
    <message>
        <source>Baker's Dozen is one of the more skill-based solitaire games. Unlike Klondike, there's no hidden information - all cards are visible from the start!</source>
        <translation>“面包师的一打”是比较讲究技巧的纸牌游戏之一。与克朗代克不同，它没有任何隐藏信息——所有牌从一开始就全部可见！</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <extracomment>Title of the section listing the keys.</extracomment>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Show Solution: the solver plays a winning line; any key or tap takes over</source>
        <translation>显示解法：求解器走出一条制胜路线；按任意键或点按即可接手</translation>
    </message>
</context>
<context>
    <name>WinOverlay</name>
    <message>
        <source>Menu</source>
        <extracomment>Left button of the box shown when the game is won: go to the main menu.</extracomment>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Play Again</source>
        <extracomment>Right button of that box: start a new game (a new deal) at once.</extracomment>
        <translation>再玩一局</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <extracomment>Title of that box.</extracomment>
        <translation>恭喜获胜！</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score of the won game; %1 is the number.</extracomment>
        <translation>得分：%1</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Label under the number of moves of the won game (short).</extracomment>
        <translation>步数</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Label under the playing time of the won game (short).</extracomment>
        <translation>用时</translation>
    </message>
    <message>
        <source>Streak</source>
        <extracomment>Label under the number of games won in a row (short).</extracomment>
        <translation>连胜</translation>
    </message>
    <message>
        <source>Shown by the solver: counted as played, not won</source>
        <translation>由求解器演示：计为已玩，不计为获胜</translation>
    </message>
</context>
<context>
    <name>quillmar::Formatter</name>
    <message>
        <source>Ace</source>
        <extracomment>A card's rank (the ace), put into "%1 of hearts" and "up to %1".</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>Two</source>
        <extracomment>A card's rank (the two), put into "%1 of hearts" and "up to %1".</extracomment>
        <translation>2</translation>
    </message>
    <message>
        <source>Three</source>
        <extracomment>A card's rank (the three).</extracomment>
        <translation>3</translation>
    </message>
    <message>
        <source>Four</source>
        <extracomment>A card's rank (the four).</extracomment>
        <translation>4</translation>
    </message>
    <message>
        <source>Five</source>
        <extracomment>A card's rank (the five).</extracomment>
        <translation>5</translation>
    </message>
    <message>
        <source>Six</source>
        <extracomment>A card's rank (the six).</extracomment>
        <translation>6</translation>
    </message>
    <message>
        <source>Seven</source>
        <extracomment>A card's rank (the seven).</extracomment>
        <translation>7</translation>
    </message>
    <message>
        <source>Eight</source>
        <extracomment>A card's rank (the eight).</extracomment>
        <translation>8</translation>
    </message>
    <message>
        <source>Nine</source>
        <extracomment>A card's rank (the nine).</extracomment>
        <translation>9</translation>
    </message>
    <message>
        <source>Ten</source>
        <extracomment>A card's rank (the ten).</extracomment>
        <translation>10</translation>
    </message>
    <message>
        <source>Jack</source>
        <extracomment>A card's rank (the jack, the court card).</extracomment>
        <translation>J</translation>
    </message>
    <message>
        <source>Queen</source>
        <extracomment>A card's rank (the queen, the court card).</extracomment>
        <translation>Q</translation>
    </message>
    <message>
        <source>King</source>
        <extracomment>A card's rank (the king, the court card).</extracomment>
        <translation>K</translation>
    </message>
    <message>
        <source>%1 of hearts</source>
        <extracomment>A card's name for a screen reader; %1 is its rank ("Seven").</extracomment>
        <translation>红桃%1</translation>
    </message>
    <message>
        <source>%1 of diamonds</source>
        <extracomment>A card's name for a screen reader; %1 is its rank ("Seven").</extracomment>
        <translation>方块%1</translation>
    </message>
    <message>
        <source>%1 of clubs</source>
        <extracomment>A card's name for a screen reader; %1 is its rank ("Seven").</extracomment>
        <translation>梅花%1</translation>
    </message>
    <message>
        <source>%1 of spades</source>
        <extracomment>A card's name for a screen reader; %1 is its rank ("Seven").</extracomment>
        <translation>黑桃%1</translation>
    </message>
    <message>
        <source>Column %1, empty</source>
        <extracomment>A column's name for a screen reader; %1 is its number (1 to 13).</extracomment>
        <translation>第 %1 列，空</translation>
    </message>
    <message numerus="yes">
        <source>Column %1, %n cards</source>
        <extracomment>A column's name for a screen reader; %1 its number, %n its cards.</extracomment>
        <translation><numerusform>第 %1 列，%n 张牌</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Column %1, %n cards, top %2</source>
        <extracomment>A column's name for a screen reader; %1 its number, %n its cards, %2 its top card's name.</extracomment>
        <translation><numerusform>第 %1 列，%n 张牌，最上面是%2</numerusform></translation>
    </message>
    <message>
        <source>Hearts foundation, empty</source>
        <extracomment>A foundation's name for a screen reader, with no card on it.</extracomment>
        <translation>红桃收牌堆，空</translation>
    </message>
    <message>
        <source>Diamonds foundation, empty</source>
        <extracomment>A foundation's name for a screen reader, with no card on it.</extracomment>
        <translation>方块收牌堆，空</translation>
    </message>
    <message>
        <source>Clubs foundation, empty</source>
        <extracomment>A foundation's name for a screen reader, with no card on it.</extracomment>
        <translation>梅花收牌堆，空</translation>
    </message>
    <message>
        <source>Spades foundation, empty</source>
        <extracomment>A foundation's name for a screen reader, with no card on it.</extracomment>
        <translation>黑桃收牌堆，空</translation>
    </message>
    <message>
        <source>Hearts foundation, up to %1</source>
        <extracomment>A foundation's name for a screen reader; %1 is the rank of its top card ("Five").</extracomment>
        <translation>红桃收牌堆，已到 %1</translation>
    </message>
    <message>
        <source>Diamonds foundation, up to %1</source>
        <extracomment>A foundation's name for a screen reader; %1 is the rank of its top card ("Five").</extracomment>
        <translation>方块收牌堆，已到 %1</translation>
    </message>
    <message>
        <source>Clubs foundation, up to %1</source>
        <extracomment>A foundation's name for a screen reader; %1 is the rank of its top card ("Five").</extracomment>
        <translation>梅花收牌堆，已到 %1</translation>
    </message>
    <message>
        <source>Spades foundation, up to %1</source>
        <extracomment>A foundation's name for a screen reader; %1 is the rank of its top card ("Five").</extracomment>
        <translation>黑桃收牌堆，已到 %1</translation>
    </message>
</context>
<context>
    <name>quillmar::SavingNotifier</name>
    <message>
        <source>Progress is being saved again.</source>
        <translation>进度已恢复保存。</translation>
    </message>
    <message>
        <source>Nothing will be saved: the folder %1 is read-only.</source>
        <extracomment>Told at the start when the game can read its settings but never write them.</extracomment>
        <translation>不会保存任何内容：文件夹 %1 为只读。</translation>
    </message>
    <message>
        <source>Nothing will be saved: %1 cannot be read.</source>
        <translation>不会保存任何内容：无法读取 %1。</translation>
    </message>
    <message>
        <source>Nothing will be saved: the settings in %1 are damaged, and no copy of them can be kept beside them.</source>
        <translation>不会保存任何内容：%1 中的设置已损坏，且无法在旁边保留一份副本。</translation>
    </message>
    <message>
        <source>Nothing will be saved: the settings in %1 are damaged and cannot be repaired; a copy is kept in %2.</source>
        <extracomment>%1 the settings file, %2 the copy of it that was kept.</extracomment>
        <translation>不会保存任何内容：%1 中的设置已损坏且无法修复；副本保存在 %2。</translation>
    </message>
    <message>
        <source>Nothing will be saved: %1 is read-only.</source>
        <translation>不会保存任何内容：%1 为只读。</translation>
    </message>
    <message>
        <source>Progress cannot be saved: the folder %1 is missing. The game keeps trying.</source>
        <extracomment>Told once when changes stop reaching the disk; the game tries again by itself.</extracomment>
        <translation>无法保存进度：文件夹 %1 不存在。游戏会继续尝试。</translation>
    </message>
    <message>
        <source>Progress cannot be saved: the folder %1 is read-only. The game keeps trying.</source>
        <translation>无法保存进度：文件夹 %1 为只读。游戏会继续尝试。</translation>
    </message>
    <message>
        <source>Progress cannot be saved: %1 is read-only. The game keeps trying.</source>
        <translation>无法保存进度：%1 为只读。游戏会继续尝试。</translation>
    </message>
    <message>
        <source>Progress cannot be saved: the disk holding %1 is read-only. The game keeps trying.</source>
        <extracomment>%1 is the settings folder on that disk.</extracomment>
        <translation>无法保存进度：%1 所在的磁盘为只读。游戏会继续尝试。</translation>
    </message>
    <message>
        <source>Progress cannot be saved: the disk is full. The game keeps trying.</source>
        <translation>无法保存进度：磁盘已满。游戏会继续尝试。</translation>
    </message>
    <message>
        <source>Progress cannot be saved: the registry refuses the changes. The game keeps trying.</source>
        <translation>无法保存进度：注册表拒绝了更改。游戏会继续尝试。</translation>
    </message>
    <message>
        <source>Progress cannot be saved: %1 cannot be written. The game keeps trying.</source>
        <translation>无法保存进度：无法写入 %1。游戏会继续尝试。</translation>
    </message>
</context>
<context>
    <name>quillmar::SettingsPreferenceStore</name>
    <message>
        <source>%1 is not a file.</source>
        <extracomment>Why the game cannot start; %1 is the settings file's path.</extracomment>
        <translation>%1 不是文件。</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <extracomment>Why the game cannot start; %1 is the settings file's path.</extracomment>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <extracomment>Why the game cannot start; %1 is the settings folder's path.</extracomment>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>The settings in %1 cannot be read.</source>
        <extracomment>Why the game cannot start; %1 is the settings file's path.</extracomment>
        <translation>无法读取 %1 中的设置。</translation>
    </message>
    <message>
        <source>The settings in %1 are damaged.</source>
        <extracomment>Why the game cannot start; %1 is the settings file's path.</extracomment>
        <translation>%1 中的设置已损坏。</translation>
    </message>
</context>
<context>
    <name>quillmar::SolverNotifier</name>
    <message>
        <source>Still winnable: next, move %1 to its foundation</source>
        <extracomment>The solver's answer; %1 is a card ("7♣").</extracomment>
        <translation>仍然可以获胜。下一步：把 %1 移到收牌堆</translation>
    </message>
    <message>
        <source>Still winnable: next, bring %1 down onto %2</source>
        <extracomment>The solver's answer; %1 a card on a foundation, %2 the column's top card it goes onto.</extracomment>
        <translation>仍然可以获胜。下一步：把 %1 从收牌堆放回 %2 上</translation>
    </message>
    <message>
        <source>Still winnable: next, move %1 to %2</source>
        <extracomment>The solver's answer; %1 a card, %2 the card it goes onto ("7♣", "8♥").</extracomment>
        <translation>仍然可以获胜。下一步：把 %1 移到 %2 上</translation>
    </message>
    <message>
        <source>Winning move: %1 to its foundation</source>
        <extracomment>The solver's answer; %1 is a card ("7♣").</extracomment>
        <translation>制胜一步：把 %1 移到收牌堆</translation>
    </message>
    <message>
        <source>Winning move: %1 from its foundation to %2</source>
        <extracomment>The solver's answer; %1 a card on a foundation, %2 the column's top card it goes onto.</extracomment>
        <translation>制胜一步：把 %1 从收牌堆放回 %2 上</translation>
    </message>
    <message>
        <source>Winning move: %1 to %2</source>
        <extracomment>The solver's answer; %1 a card, %2 the card it goes onto ("7♣", "8♥").</extracomment>
        <translation>制胜一步：把 %1 移到 %2 上</translation>
    </message>
    <message>
        <source>The game is won</source>
        <translation>本局已获胜</translation>
    </message>
    <message>
        <source>Still winnable</source>
        <translation>仍然可以获胜</translation>
    </message>
    <message>
        <source>Could not decide in time</source>
        <translation>未能及时判定</translation>
    </message>
    <message>
        <source>This deal cannot be won</source>
        <translation>这一局无法获胜</translation>
    </message>
    <message numerus="yes">
        <source>No move wins any more — it was winnable %n moves ago</source>
        <extracomment>"Show a Winning Move" on a lost game; %n moves back it could still be won.</extracomment>
        <translation><numerusform>已经没有能获胜的走法了——%n 步之前还能赢</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>No longer winnable — it was %n moves ago</source>
        <extracomment>"Can I still win?" on a lost game; %n moves back it could still be won.</extracomment>
        <translation><numerusform>已经无法获胜——%n 步之前还可以</numerusform></translation>
    </message>
    <message>
        <source>No move wins any more</source>
        <translation>已经没有能获胜的走法了</translation>
    </message>
    <message>
        <source>No longer winnable</source>
        <translation>已经无法获胜</translation>
    </message>
    <message>
        <source>That move lost the win</source>
        <translation>这一步让你错失了胜局</translation>
    </message>
</context>
</TS>
