<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ButtonRow</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ClockWindow</name>
    <message>
        <source>Hide the clock (Ctrl+T)</source>
        <translation>Uhr ausblenden (Strg+T)</translation>
    </message>
</context>
<context>
    <name>ColoursDialog</name>
    <message>
        <source>%1 Files (*.%2)</source>
        <translation>%1-Dateien (*.%2)</translation>
    </message>
    <message>
        <source>Supported File Types (%1)</source>
        <translation>Unterstützte Dateitypen (%1)</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Saved Game (*.sav)</source>
        <translation>Gespeichertes Spiel (*.sav)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Tessel Puzzle File (*.tsl)</source>
        <translation>Tessel-Rätseldatei (*.tsl)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Show Clock</source>
        <translation>Uhr anzeigen</translation>
    </message>
    <message>
        <source>Larger Blocks</source>
        <translation>Größere Kästchen</translation>
    </message>
    <message>
        <source>Smaller Blocks</source>
        <translation>Kleinere Kästchen</translation>
    </message>
    <message>
        <source>Block Size</source>
        <translation>Kästchengröße</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>New &amp;Random Puzzle</source>
        <translation>Neues &amp;Zufallsrätsel</translation>
    </message>
    <message>
        <source>New Puzzle From &amp;Image</source>
        <translation>Neues Rätsel aus &amp;Bild</translation>
    </message>
    <message>
        <source>Challenge Mode</source>
        <translation>Herausforderung</translation>
    </message>
    <message>
        <source>&amp;Load Puzzle</source>
        <translation>Rätsel &amp;laden</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Display Options</source>
        <translation>&amp;Darstellung</translation>
    </message>
    <message>
        <source>&amp;End Challenge</source>
        <translation>Herausforderung b&amp;eenden</translation>
    </message>
    <message>
        <source>Print Puzzle</source>
        <translation>Rätsel drucken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Reveal &amp;Solution</source>
        <translation>&amp;Lösung zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Mistakes</source>
        <translation>&amp;Fehler zeigen</translation>
    </message>
    <message>
        <source>Puzzle &amp;Info</source>
        <translation>Rätsel&amp;informationen</translation>
    </message>
    <message>
        <source>Restart &amp;Puzzle</source>
        <translation>Rätsel &amp;neu starten</translation>
    </message>
    <message>
        <source>&amp;Create New Puzzle</source>
        <translation>Neues Rätsel &amp;erstellen</translation>
    </message>
    <message>
        <source>&amp;Edit This Puzzle</source>
        <translation>Dieses Rätsel &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Save Puzzle</source>
        <translation>Rätsel &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Play Puzzle</source>
        <translation>Rätsel &amp;spielen</translation>
    </message>
    <message>
        <source>&amp;Fix Ambiguities</source>
        <translation>&amp;Mehrdeutigkeiten beheben</translation>
    </message>
    <message>
        <source>In&amp;vert</source>
        <translation>&amp;Umkehren</translation>
    </message>
    <message>
        <source>Crop Blank Edges</source>
        <translation>Leere Ränder abschneiden</translation>
    </message>
    <message>
        <source>Add White Border</source>
        <translation>Weißen Rand hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Radoz Or Uveraza Help</source>
        <translation>&amp;Hilfe zu Radoz Or Uveraza</translation>
    </message>
    <message>
        <source>What is a Tessel</source>
        <translation>Was ist ein Tessel</translation>
    </message>
    <message>
        <source>&amp;Version Information</source>
        <translation>&amp;Versionsinformationen</translation>
    </message>
    <message>
        <source>&amp;Radoz Or Uveraza Web Site</source>
        <translation>&amp;Webseite von Radoz Or Uveraza</translation>
    </message>
    <message>
        <source>Minegram</source>
        <translation>Minegram</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Fortgeschritten</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Export to .non...</source>
        <translation>Als .non exportieren...</translation>
    </message>
    <message>
        <source>Show &amp;Differences</source>
        <translation>&amp;Unterschiede zeigen</translation>
    </message>
    <message>
        <source>Exit Challenge Mode?</source>
        <translation>Herausforderung verlassen?</translation>
    </message>
    <message>
        <source>End Challenge</source>
        <translation>Herausforderung beenden</translation>
    </message>
    <message>
        <source>The saved game &quot;%1&quot; could not be loaded.</source>
        <translation>Das gespeicherte Spiel „%1“ konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The game could not be saved as &quot;%1&quot;.</source>
        <translation>Das Spiel konnte nicht als „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Rätsel speichern</translation>
    </message>
    <message>
        <source>The bitmap &quot;%1&quot; could not be written.</source>
        <translation>Die Bitmap „%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The puzzle could not be saved as &quot;%1&quot;.</source>
        <translation>Das Rätsel konnte nicht als „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Versionsinformationen</translation>
    </message>
    <message>
        <source>Radoz Or Uveraza</source>
        <translation>Radoz Or Uveraza</translation>
    </message>
    <message>
        <source>Picture logic puzzles for one player</source>
        <translation>Bilderrätsel der Logik für einen Spieler</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>EditorTitle</name>
    <message>
        <source>EDITOR MODE</source>
        <translation>EDITORMODUS</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Time up!!!</source>
        <translation>Zeit abgelaufen!!!</translation>
    </message>
    <message>
        <source>Challenge failed!</source>
        <translation>Herausforderung verloren!</translation>
    </message>
    <message>
        <source>Save the changes to this puzzle?</source>
        <translation>Die Änderungen an diesem Rätsel speichern?</translation>
    </message>
    <message>
        <source>Puzzle Editor</source>
        <translation>Rätseleditor</translation>
    </message>
    <message>
        <source>%ist</source>
        <translation>%i.</translation>
    </message>
    <message>
        <source>%ind</source>
        <translation>%i.</translation>
    </message>
    <message>
        <source>%ird</source>
        <translation>%i.</translation>
    </message>
    <message>
        <source>%ith</source>
        <translation>%i.</translation>
    </message>
    <message>
        <source>Completed in a time of %s.</source>
        <translation>Gelöst in einer Zeit von %s.</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <source>No score: you used a hint.</source>
        <translation>Keine Punkte: Du hast einen Tipp genommen.</translation>
    </message>
    <message>
        <source>You scored 0 points!

</source>
        <translation>Du hast 0 Punkte erzielt!

</translation>
    </message>
    <message>
        <source>You scored 1 point!

</source>
        <translation>Du hast 1 Punkt erzielt!

</translation>
    </message>
    <message>
        <source>You scored %i points!

</source>
        <translation>Du hast %i Punkte erzielt!

</translation>
    </message>
    <message>
        <source>That puts you in %s position in the high score table.</source>
        <translation>Damit stehst du auf Platz %s der Bestenliste.</translation>
    </message>
    <message>
        <source>That puts you in %s position in the high score table!</source>
        <translation>Damit stehst du auf Platz %s der Bestenliste!</translation>
    </message>
    <message>
        <source>Unfortunately, you needed %i points to get onto the high score table.</source>
        <translation>Leider hättest du %i Punkte für die Bestenliste gebraucht.</translation>
    </message>
    <message>
        <source>Unfortunately, you needed 1 point to get onto the high score table.</source>
        <translation>Leider hättest du 1 Punkt für die Bestenliste gebraucht.</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Fortgeschritten</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Minegram %s completed in a time of %s.</source>
        <translation>Minegram %s gelöst in einer Zeit von %s.</translation>
    </message>
    <message>
        <source>%s completed in a time of %s.</source>
        <translation>%s gelöst in einer Zeit von %s.</translation>
    </message>
    <message>
        <source>That&apos;s a new best time for this puzzle!</source>
        <translation>Das ist eine neue Bestzeit für dieses Rätsel!</translation>
    </message>
    <message>
        <source>Woo Hoo</source>
        <translation>Juhu</translation>
    </message>
    <message>
        <source>RANDOM CHALLENGE COMPLETE!</source>
        <translation>ZUFALLS-HERAUSFORDERUNG GESCHAFFT!</translation>
    </message>
    <message>
        <source>Nicely done! You are truly a Tesseltic Master!</source>
        <translation>Gut gemacht! Du bist wahrhaft ein Meister der Tessel!</translation>
    </message>
    <message>
        <source>

Now you just have to complete the Picture Challenge...</source>
        <translation>

Jetzt fehlt nur noch die Bilder-Herausforderung...</translation>
    </message>
    <message>
        <source>PICTURE CHALLENGE COMPLETE!</source>
        <translation>BILDER-HERAUSFORDERUNG GESCHAFFT!</translation>
    </message>
    <message>
        <source>Great work! You&apos;ve earned your place among the ranks of the Tesseltically Superior!</source>
        <translation>Großartig! Du hast dir deinen Platz unter den Tesselhaft Überlegenen verdient!</translation>
    </message>
    <message>
        <source>

Now you just have to complete the Random Challenge...</source>
        <translation>

Jetzt fehlt nur noch die Zufalls-Herausforderung...</translation>
    </message>
    <message>
        <source>Woo Hoo Hoo!</source>
        <translation>Juhu-hu!</translation>
    </message>
    <message>
        <source>SUCCESS!</source>
        <translation>GESCHAFFT!</translation>
    </message>
    <message>
        <source>Wow! You&apos;ve done it! I hereby crown you the Supreme High Overlord of Tessels, which makes you almost as important as the author of this program! May you live happily ever after in the light of eternal glory, usher in a new era of world peace, and bring joy to humankind by accidentally inventing a completely new type of biscuit!</source>
        <translation>Wow! Du hast es geschafft! Hiermit kröne ich dich zum Obersten Hohen Herrscher der Tessel, womit du fast so wichtig bist wie der Autor dieses Programms! Mögest du glücklich leben bis ans Ende deiner Tage im Licht ewigen Ruhms, eine neue Ära des Weltfriedens einläuten und der Menschheit Freude bringen, indem du aus Versehen eine völlig neue Keksart erfindest!</translation>
    </message>
    <message>
        <source>%s completed with %s remaining!</source>
        <translation>%s gelöst, %s übrig!</translation>
    </message>
    <message>
        <source>Now you can play %s!</source>
        <translation>Jetzt kannst du %s spielen!</translation>
    </message>
    <message>
        <source>No best time: the solution was printed.</source>
        <translation>Keine Bestzeit: Die Lösung wurde gedruckt.</translation>
    </message>
    <message>
        <source>No score: the solution was printed.</source>
        <translation>Keine Punkte: Die Lösung wurde gedruckt.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Restart this puzzle?</source>
        <translation>Dieses Rätsel neu starten?</translation>
    </message>
    <message>
        <source>column %i, row %i</source>
        <translation>Spalte %i, Zeile %i</translation>
    </message>
    <message>
        <source>%i cell black</source>
        <translation>%i Zelle schwarz</translation>
    </message>
    <message>
        <source>%i cells black</source>
        <translation>%i Zellen schwarz</translation>
    </message>
    <message>
        <source>%i cell white</source>
        <translation>%i Zelle weiß</translation>
    </message>
    <message>
        <source>%i cells white</source>
        <translation>%i Zellen weiß</translation>
    </message>
    <message>
        <source>Hint: the framed mark is wrong.</source>
        <translation>Tipp: Die umrahmte Markierung ist falsch.</translation>
    </message>
    <message>
        <source>Hint: the %i framed marks are wrong.</source>
        <translation>Tipp: Die %i umrahmten Markierungen sind falsch.</translation>
    </message>
    <message>
        <source>row %i</source>
        <translation>Zeile %i</translation>
    </message>
    <message>
        <source>column %i</source>
        <translation>Spalte %i</translation>
    </message>
    <message>
        <source>Hint: the clue of %s decides %s.</source>
        <translation>Tipp: Die Zahlen von %s entscheiden %s.</translation>
    </message>
    <message>
        <source>Hint: the framed cell (%s) is black: white would lead to a contradiction.</source>
        <translation>Tipp: Die umrahmte Zelle (%s) ist schwarz: Weiß führte zu einem Widerspruch.</translation>
    </message>
    <message>
        <source>Hint: the framed cell (%s) is white: black would lead to a contradiction.</source>
        <translation>Tipp: Die umrahmte Zelle (%s) ist weiß: Schwarz führte zu einem Widerspruch.</translation>
    </message>
    <message>
        <source>Hint: no simple step is left; the framed cell (%s) is black.</source>
        <translation>Tipp: Kein einfacher Schritt bleibt; die umrahmte Zelle (%s) ist schwarz.</translation>
    </message>
    <message>
        <source>Hint: no simple step is left; the framed cell (%s) is white.</source>
        <translation>Tipp: Kein einfacher Schritt bleibt; die umrahmte Zelle (%s) ist weiß.</translation>
    </message>
    <message>
        <source>Boom!</source>
        <translation>Bumm!</translation>
    </message>
    <message>
        <source>Watch out!</source>
        <translation>Vorsicht!</translation>
    </message>
    <message>
        <source>Boom!!!</source>
        <translation>Bumm!!!</translation>
    </message>
    <message>
        <source>Reveal solution?</source>
        <translation>Lösung zeigen?</translation>
    </message>
    <message>
        <source>Quitter Alert!</source>
        <translation>Aufgeben?</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Arcade: Easy</source>
        <translation>Arcade: Leicht</translation>
    </message>
    <message>
        <source>Arcade: Medium</source>
        <translation>Arcade: Mittel</translation>
    </message>
    <message>
        <source>Arcade: Hard</source>
        <translation>Arcade: Schwer</translation>
    </message>
    <message>
        <source>Minesweeper</source>
        <translation>Minensuche</translation>
    </message>
    <message>
        <source>White Noise</source>
        <translation>Weißes Rauschen</translation>
    </message>
    <message>
        <source>Ellipses</source>
        <translation>Ellipsen</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Rectangles</source>
        <translation>Rechtecke</translation>
    </message>
    <message>
        <source>Mixed Shapes</source>
        <translation>Gemischte Formen</translation>
    </message>
    <message>
        <source>Pot Pourri</source>
        <translation>Potpourri</translation>
    </message>
    <message>
        <source>Taking a hint gives up the best time for this game. Continue?</source>
        <translation>Ein Tipp kostet die Bestzeit für dieses Spiel. Fortfahren?</translation>
    </message>
    <message>
        <source>Taking a hint gives up the score for this game. Continue?</source>
        <translation>Ein Tipp kostet die Punkte für dieses Spiel. Fortfahren?</translation>
    </message>
    <message>
        <source>Printing the solution gives up the best time for this game. Continue?</source>
        <translation>Das Drucken der Lösung kostet die Bestzeit für dieses Spiel. Fortfahren?</translation>
    </message>
    <message>
        <source>Printing the solution gives up the score for this game. Continue?</source>
        <translation>Das Drucken der Lösung kostet die Punkte für dieses Spiel. Fortfahren?</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Print Puzzle</source>
        <translation>Rätsel drucken</translation>
    </message>
    <message>
        <source>For your first test, I&apos;ve given you a generous two minutes. As always, if you make three mistakes, it&apos;s Game Over. But you won&apos;t, right?</source>
        <translation>Für deine erste Prüfung gebe ich dir großzügige zwei Minuten. Wie immer gilt: Drei Fehler, und das Spiel ist aus. Aber das passiert dir nicht, oder?</translation>
    </message>
    <message>
        <source>Let&apos;s keep it easy, but try a slightly bigger grid.</source>
        <translation>Bleiben wir gemütlich, aber mit einem etwas größeren Gitter.</translation>
    </message>
    <message>
        <source>An easy grid, but not much time to think.</source>
        <translation>Ein leichtes Gitter, aber wenig Zeit zum Nachdenken.</translation>
    </message>
    <message>
        <source>Long, narrow grids are generally doable.</source>
        <translation>Lange, schmale Gitter sind meist machbar.</translation>
    </message>
    <message>
        <source>The Lesser-Spotted Rectangle, especially when sparsely distributed, always has difficulty hiding.</source>
        <translation>Das Gemeine Tüpfelrechteck kann sich, zumal wenn es spärlich verteilt ist, nur schwer verstecken.</translation>
    </message>
    <message>
        <source>OK, your basic induction is over. The real challenge starts here.</source>
        <translation>So, die Grundausbildung ist vorbei. Hier beginnt die echte Herausforderung.</translation>
    </message>
    <message>
        <source>Blobs have a habit of blobbing into each other, which makes your task a good deal blobber.</source>
        <translation>Kleckse neigen dazu, ineinander zu klecksen, was deine Aufgabe deutlich kleckser macht.</translation>
    </message>
    <message>
        <source>You&apos;re going to have to move fast to have a chance at this one.</source>
        <translation>Hier musst du flink sein, um eine Chance zu haben.</translation>
    </message>
    <message>
        <source>They don&apos;t come much longer than this.</source>
        <translation>Viel länger wird es nicht.</translation>
    </message>
    <message>
        <source>Sticks often stick together, so don&apos;t come unstuck. You could end up in a very sticky sticktuation.</source>
        <translation>Stäbe stecken gern zusammen, also lass dich nicht aus dem Konzept bringen. Sonst steckst du in einer sehr verzwickten Stäbchenlage.</translation>
    </message>
    <message>
        <source>Use the Force, Luke! (Or the line selector buttons.)</source>
        <translation>Möge die Macht mit dir sein! (Oder die Zeilenwahl-Knöpfe.)</translation>
    </message>
    <message>
        <source>Can you keep your concentration?</source>
        <translation>Kannst du dich lange genug konzentrieren?</translation>
    </message>
    <message>
        <source>There aren&apos;t enough blocks to use the standard tactics - you might need to use some lives guessing.</source>
        <translation>Es gibt zu wenige Kästchen für die üblichen Kniffe – vielleicht musst du ein paar Leben zum Raten einsetzen.</translation>
    </message>
    <message>
        <source>Getting difficult yet?</source>
        <translation>Wird es schon schwierig?</translation>
    </message>
    <message>
        <source>A nice relaxing two-and-a-half minuter to prepare you for the final straight...</source>
        <translation>Zweieinhalb entspannte Minuten zur Vorbereitung auf die Zielgerade...</translation>
    </message>
    <message>
        <source>Fame and glory await you - there&apos;s just the small matter of this very difficult puzzle to solve first!</source>
        <translation>Ruhm und Ehre warten auf dich – du musst nur vorher noch dieses sehr schwierige Rätsel lösen!</translation>
    </message>
    <message>
        <source>Checking for ambiguities...</source>
        <translation>Suche nach Mehrdeutigkeiten...</translation>
    </message>
    <message>
        <source>This will erase the current grid. Continue?</source>
        <translation>Das aktuelle Gitter wird gelöscht. Fortfahren?</translation>
    </message>
    <message>
        <source>Edit New Grid</source>
        <translation>Neues Gitter bearbeiten</translation>
    </message>
    <message>
        <source>This will end the current game. Continue?</source>
        <translation>Das aktuelle Spiel wird beendet. Fortfahren?</translation>
    </message>
    <message>
        <source>Edit Current Grid</source>
        <translation>Aktuelles Gitter bearbeiten</translation>
    </message>
    <message>
        <source>Generating Puzzle...</source>
        <translation>Rätsel wird erzeugt...</translation>
    </message>
    <message>
        <source>Regenerate puzzle?</source>
        <translation>Rätsel neu erzeugen?</translation>
    </message>
    <message>
        <source>Unique, solvable line by line</source>
        <translation>Eindeutig, Zeile für Zeile lösbar</translation>
    </message>
    <message>
        <source>Unique, needs guessing</source>
        <translation>Eindeutig, braucht Raten</translation>
    </message>
    <message>
        <source>2+ solutions: differing cells shown</source>
        <translation>2+ Lösungen: abweichende Zellen gezeigt</translation>
    </message>
    <message>
        <source>No solution</source>
        <translation>Keine Lösung</translation>
    </message>
    <message>
        <source>Undecided</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Prüfe...</translation>
    </message>
</context>
<context>
    <name>GameArea</name>
    <message>
        <source>2+ solutions: Show Differences marks them</source>
        <translation>2+ Lösungen: „Unterschiede zeigen“ markiert sie</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>The help &quot;%1&quot; (%2) was not found in the program folder.</source>
        <translation>Die Hilfe „%1“ (%2) wurde im Programmordner nicht gefunden.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>ImageDialog</name>
    <message>
        <source>Supported File Types (*.bmp *.gif *.jpg *.jpeg *.ico *.png *.ppm *.pgm *.pbm)</source>
        <translation>Unterstützte Dateitypen (*.bmp *.gif *.jpg *.jpeg *.ico *.png *.ppm *.pgm *.pbm)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>GIF Files (*.gif)</source>
        <translation>GIF-Dateien (*.gif)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg *.jpeg)</source>
        <translation>JPEG-Dateien (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Icons (*.ico)</source>
        <translation>Symbole (*.ico)</translation>
    </message>
    <message>
        <source>Enhanced Metafiles (*.emf)</source>
        <translation>Erweiterte Metadateien (*.emf)</translation>
    </message>
    <message>
        <source>Windows Metafiles (*.wmf)</source>
        <translation>Windows-Metadateien (*.wmf)</translation>
    </message>
    <message>
        <source>The picture has no black cells at this tolerance, so its puzzle would have no clues.

Move the tolerance slider or tick Invert.</source>
        <translation>Das Bild hat bei dieser Toleranz keine schwarzen Zellen, sein Rätsel hätte also keine Zahlen.

Verschiebe den Toleranzregler oder kreuze „Umkehren“ an.</translation>
    </message>
</context>
<context>
    <name>Intro</name>
    <message>
        <source>Start Game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Rätseleditor</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Herausforderung</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Minegram</source>
        <translation>Minegram</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>Edit Puzzle &amp;Info</source>
        <translation>Rätsel&amp;informationen bearbeiten</translation>
    </message>
    <message>
        <source>Change Stage</source>
        <translation>Stufe wechseln</translation>
    </message>
</context>
<context>
    <name>MinegramDialog</name>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Fortgeschritten</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Minegram Picture</source>
        <translation>Minegram-Bild</translation>
    </message>
</context>
<context>
    <name>NonFiles</name>
    <message>
        <source>Solving Puzzle...</source>
        <translation>Rätsel wird gelöst...</translation>
    </message>
    <message>
        <source>The puzzle &quot;%1&quot; cannot be played: %2.</source>
        <translation>Das Rätsel „%1“ kann nicht gespielt werden: %2.</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>Rätsel laden</translation>
    </message>
    <message>
        <source>Export to .non</source>
        <translation>Als .non exportieren</translation>
    </message>
    <message>
        <source>Nonogram Clue File (*.non)</source>
        <translation>Nonogramm-Zahlendatei (*.non)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>The puzzle could not be exported as &quot;%1&quot;.

%2</source>
        <translation>Das Rätsel konnte nicht als „%1“ exportiert werden.

%2</translation>
    </message>
</context>
<context>
    <name>PrintLayout</name>
    <message>
        <source>The bitmap could not be encoded.</source>
        <translation>Die Bitmap konnte nicht kodiert werden.</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>Die Seite konnte nicht gezeichnet werden.</translation>
    </message>
</context>
<context>
    <name>PrintPuzzle</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save Layout As Bitmap</source>
        <translation>Layout als Bitmap speichern</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>The bitmap &quot;%1&quot; could not be written.</source>
        <translation>Die Bitmap „%1“ konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>QtShell</name>
    <message>
        <source>Could not save %1: %2. The file was left as it was.</source>
        <translation>%1 konnte nicht gespeichert werden: %2. Die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>tessels::BestTimesDialog</name>
    <message>
        <source>High Scores</source>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>Beginner:</source>
        <translation>Anfänger:</translation>
    </message>
    <message>
        <source>Intermediate:</source>
        <translation>Fortgeschritten:</translation>
    </message>
    <message>
        <source>Expert:</source>
        <translation>Experte:</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>tessels::ChallengeDialog</name>
    <message>
        <source>Challenge Mode</source>
        <translation>Herausforderung</translation>
    </message>
    <message>
        <source>Random Challenge</source>
        <translation>Zufalls-Herausforderung</translation>
    </message>
    <message>
        <source>Picture Challenge</source>
        <translation>Bilder-Herausforderung</translation>
    </message>
</context>
<context>
    <name>tessels::ChallengeInfoDialog</name>
    <message>
        <source>Challenge Information</source>
        <translation>Herausforderung</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Pattern Type:</source>
        <translation>Muster:</translation>
    </message>
    <message>
        <source>Black:</source>
        <translation>Schwarz:</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>Zeitlimit:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
</context>
<context>
    <name>tessels::ColoursDialog</name>
    <message>
        <source>Colour Options</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Grid Background:</source>
        <translation>Gitterhintergrund:</translation>
    </message>
    <message>
        <source>Block pattern:</source>
        <translation>Kästchen:</translation>
    </message>
    <message>
        <source>Blank marker:</source>
        <translation>Leer-Markierung:</translation>
    </message>
    <message>
        <source>Choose Colour</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Solid Colour</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Choose Picture File</source>
        <translation>Bilddatei wählen</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be used.</source>
        <translation>Das Bild „%1“ konnte nicht verwendet werden.</translation>
    </message>
</context>
<context>
    <name>tessels::CongratsDialog</name>
    <message>
        <source>Congratulations</source>
        <translation>Glückwunsch</translation>
    </message>
    <message>
        <source>Grid Complete!</source>
        <translation>Gitter gelöst!</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
</context>
<context>
    <name>tessels::GridSizeWindow</name>
    <message>
        <source>Grid size:</source>
        <translation>Gittergröße:</translation>
    </message>
</context>
<context>
    <name>tessels::HelpWindow</name>
    <message>
        <source>Radoz Or Uveraza Help</source>
        <translation>Hilfe zu Radoz Or Uveraza</translation>
    </message>
</context>
<context>
    <name>tessels::HiscoreDialog</name>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Grid size    Black     Pattern            Rules             Score        Time</source>
        <translation>Gitter        Schwarz  Muster             Regeln            Punkte       Zeit</translation>
    </message>
</context>
<context>
    <name>tessels::ImageDialog</name>
    <message>
        <source>Create Game From Image</source>
        <translation>Spiel aus Bild erstellen</translation>
    </message>
    <message>
        <source>Original size ratio</source>
        <translation>Ursprüngliches Seitenverhältnis</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Grid Size:</source>
        <translation>Gittergröße:</translation>
    </message>
    <message>
        <source>by</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>Fix Now</source>
        <translation>Jetzt beheben</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Fix ambiguities</source>
        <translation>Mehrdeutigkeiten beheben</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Tolerance: %1%</source>
        <translation>Toleranz: %1 %</translation>
    </message>
    <message>
        <source>Open Picture File</source>
        <translation>Bilddatei öffnen</translation>
    </message>
</context>
<context>
    <name>tessels::ImageView</name>
    <message>
        <source>No Image Loaded</source>
        <translation>Kein Bild geladen</translation>
    </message>
</context>
<context>
    <name>tessels::InfoDialog</name>
    <message>
        <source>Puzzle Information</source>
        <translation>Rätselinfo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Schwierigkeit:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Muster:</translation>
    </message>
    <message>
        <source>Black:</source>
        <translation>Schwarz:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Not Completed</source>
        <translation>Nicht gelöst</translation>
    </message>
    <message>
        <source>Best time:   %1</source>
        <translation>Bestzeit:   %1</translation>
    </message>
    <message>
        <source>Not completed</source>
        <translation>Nicht gelöst</translation>
    </message>
</context>
<context>
    <name>tessels::LibraryDialog</name>
    <message>
        <source>Load Tessel</source>
        <translation>Tessel laden</translation>
    </message>
    <message>
        <source>Add to list</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>Web Tessel Library</source>
        <translation>Tessel-Bibliothek im Web</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Size: %1 x %2</source>
        <translation>Größe: %1 x %2</translation>
    </message>
    <message>
        <source>Difficulty: %1/10</source>
        <translation>Schwierigkeit: %1/10</translation>
    </message>
    <message>
        <source>Author: %1</source>
        <translation>Autor: %1</translation>
    </message>
    <message>
        <source>Best time: %1</source>
        <translation>Bestzeit: %1</translation>
    </message>
    <message>
        <source>Not completed</source>
        <translation>Nicht gelöst</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Nicht lesbar: %1</translation>
    </message>
    <message>
        <source>Clue file (.non)</source>
        <translation>Zahlendatei (.non)</translation>
    </message>
    <message>
        <source>No best time kept</source>
        <translation>Keine Bestzeit gespeichert</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>Rätsel laden</translation>
    </message>
    <message>
        <source>Tessel Puzzle File (*.tsl)</source>
        <translation>Tessel-Rätseldatei (*.tsl)</translation>
    </message>
    <message>
        <source>Nonogram Clue File (*.non)</source>
        <translation>Nonogramm-Zahlendatei (*.non)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Could not add %1: %2.</source>
        <translation>%1 konnte nicht hinzugefügt werden: %2.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Delete this file?</source>
        <translation>Diese Datei löschen?</translation>
    </message>
</context>
<context>
    <name>tessels::MainWindow</name>
    <message>
        <source>Radoz Or Uveraza</source>
        <translation>Radoz Or Uveraza</translation>
    </message>
    <message>
        <source>&amp;Minegram</source>
        <translation>&amp;Minegram</translation>
    </message>
    <message>
        <source>Close Radoz Or Uveraza?</source>
        <translation>Radoz Or Uveraza schließen?</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>tessels::MinegramDialog</name>
    <message>
        <source>Minegram</source>
        <translation>Minegram</translation>
    </message>
    <message>
        <source>Swap mouse buttons</source>
        <translation>Maustasten tauschen</translation>
    </message>
</context>
<context>
    <name>tessels::NameDialog</name>
    <message>
        <source>High Score</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Gib deinen Namen ein:</translation>
    </message>
</context>
<context>
    <name>tessels::NewGameDialog</name>
    <message>
        <source>Start New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>Rätsel laden</translation>
    </message>
    <message>
        <source>Generate New Random Puzzle</source>
        <translation>Neues Zufallsrätsel erzeugen</translation>
    </message>
    <message>
        <source>Create New Puzzle From Image</source>
        <translation>Neues Rätsel aus Bild erstellen</translation>
    </message>
</context>
<context>
    <name>tessels::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Highlight clues</source>
        <translation>Zahlen hervorheben</translation>
    </message>
    <message>
        <source>Square clue boxes</source>
        <translation>Quadratische Zahlenfelder</translation>
    </message>
    <message>
        <source>Auto block resize</source>
        <translation>Kästchengröße anpassen</translation>
    </message>
    <message>
        <source>Show timer</source>
        <translation>Uhr anzeigen</translation>
    </message>
    <message>
        <source>Swap mouse buttons</source>
        <translation>Maustasten tauschen</translation>
    </message>
    <message>
        <source>Line select buttons:</source>
        <translation>Zeilenwahl-Knöpfe:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Above grid</source>
        <translation>Über dem Gitter</translation>
    </message>
    <message>
        <source>Below grid</source>
        <translation>Unter dem Gitter</translation>
    </message>
    <message>
        <source>Fix ambiguities:</source>
        <translation>Mehrdeutigkeiten beheben:</translation>
    </message>
    <message>
        <source>By moving blocks</source>
        <translation>Durch Verschieben</translation>
    </message>
    <message>
        <source>By removing blocks</source>
        <translation>Durch Entfernen</translation>
    </message>
    <message>
        <source>By adding blocks</source>
        <translation>Durch Hinzufügen</translation>
    </message>
    <message>
        <source>Prove unique</source>
        <translation>Eindeutigkeit beweisen</translation>
    </message>
    <message>
        <source>Repair with the solver until the picture is its clues&apos; only solution</source>
        <translation>Mit dem Löser reparieren, bis das Bild die einzige Lösung seiner Zahlen ist</translation>
    </message>
    <message>
        <source>Clue font size:</source>
        <translation>Schriftgröße der Zahlen:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Point size:</source>
        <translation>Punktgröße:</translation>
    </message>
    <message>
        <source>Rules:</source>
        <translation>Regeln:</translation>
    </message>
</context>
<context>
    <name>tessels::PrintPuzzleDialog</name>
    <message>
        <source>Print Puzzle</source>
        <translation>Rätsel drucken</translation>
    </message>
    <message>
        <source>Print puzzle</source>
        <translation>Rätsel drucken</translation>
    </message>
    <message>
        <source>Print solution</source>
        <translation>Lösung drucken</translation>
    </message>
    <message>
        <source>Outline clues</source>
        <translation>Zahlen umrahmen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>The page could not be written.

%1</source>
        <translation>Die Seite konnte nicht geschrieben werden.

%1</translation>
    </message>
</context>
<context>
    <name>tessels::PrintingDialog</name>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Now Printing: %1</source>
        <translation>Wird gedruckt: %1</translation>
    </message>
</context>
<context>
    <name>tessels::ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tessels::RandomDialog</name>
    <message>
        <source>Random Game Options</source>
        <translation>Zufallsrätsel</translation>
    </message>
    <message>
        <source>Grid Size:</source>
        <translation>Gittergröße:</translation>
    </message>
    <message>
        <source>by</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>Pattern Type:</source>
        <translation>Muster:</translation>
    </message>
    <message>
        <source>Rules:</source>
        <translation>Regeln:</translation>
    </message>
    <message>
        <source>Fix ambiguities</source>
        <translation>Mehrdeutigkeiten beheben</translation>
    </message>
    <message>
        <source>Prove unique</source>
        <translation>Eindeutigkeit beweisen</translation>
    </message>
    <message>
        <source>Repair the puzzle until the solver proves it has only one solution</source>
        <translation>Das Rätsel reparieren, bis der Löser beweist, dass es nur eine Lösung hat</translation>
    </message>
    <message>
        <source>No guessing needed</source>
        <translation>Ohne Raten lösbar</translation>
    </message>
    <message>
        <source>Repair the puzzle until it can be solved line by line without guessing</source>
        <translation>Das Rätsel reparieren, bis es sich Zeile für Zeile ohne Raten lösen lässt</translation>
    </message>
    <message>
        <source>%1% black</source>
        <translation>%1 % schwarz</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
</context>
<context>
    <name>tessels::Toolbar</name>
    <message>
        <source>Block size:</source>
        <translation>Kästchen:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>End Challenge</source>
        <translation>Herausforderung beenden</translation>
    </message>
</context>
</TS>
