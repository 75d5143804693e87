#pragma once

// The keys MainWindow takes before any control sees them, beside Tab and Shift+Tab, and the wheel
// over the three columns: each reaches MainLoop as the command it stands for.
//
//   PageDown  Forward         Ctrl+O  Open        F3        find the next hit
//   PageUp    Back            Ctrl+G  Go to       Shift+F3  find the hit before
//                             Ctrl+F  Find        F5        the file as it is now
//                             Ctrl+I  the Inspector, opened or closed
//
// A notch of the wheel towards the user over OffsetList, HexPane or CharPane is Forward, one away
// from the user Back. Every other key stays the controls' own.

// Adds the keys to the framework's key table and gives it the wheel's controls and commands.
// False when either cannot be stored: the toolbar still works.
bool GiveMainWindowItsKeys();
