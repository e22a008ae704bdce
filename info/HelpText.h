#pragma once

#include <string_view>

// The help window's text. One paragraph to a line; lines are separated by a carriage return alone, paragraphs by an
// empty line; each section begins with its heading alone on a line. Every character before the last heading is
// ASCII, so there a character's offset is its byte's. The heading ranges the window styles (Help::kHeadingRanges)
// are counted in this text: they change whenever it does.
namespace HelpText {

inline constexpr std::string_view kText
    = "Introduction:\r"
      "Orvane is for people whose eyes are bothered by a bright display. The brightness controls of your "
      "keyboard or monitor are worth a try first; Orvane goes further and tints the entire screen with a "
      "translucent layer of the colour and darkness you choose. One or two displays are supported (with "
      "three or more, only the main one is tinted). Connect an external display before you start Orvane: "
      "the displays are counted as it starts.\r"
      "\r"
      "Control Panel:\r"
      "The control panel turns the tint on and off with its check box, chooses the tint (Gray, Blue, "
      "Yellow, Pink or My Tint, a colour of your own) and sets its darkness with the slider. The tint lies "
      "over everything on the screen, yet your clicks pass through it to the windows below.\r"
      "\r"
      "Click the My Tint square to open a colour window. The colour you confirm there is shown in the "
      "square, and choosing \"My Tint\" in the tint menu uses it.\r"
      "\r"
      "Hot Key:\r"
      "A hot key switches the tint on and off from any program. Choose it in the menu bar under \"Shortcut "
      "Options\": on a PC keyboard, Option-x is Alt+X, Option-z is Alt+Z and Command-Option-z is Ctrl+Alt+Z. "
      "If the darkness ever makes the display too dark to read, remember your Hot Key: it brings the screen "
      "back at once.\r"
      "\r"
      "Notes:\r"
      "You can move the control panel aside or minimise it: the tint stays while the panel is minimised. "
      "Closing the control panel quits Orvane and takes the tint away.\r"
      "\r"
      "The tint covers every virtual desktop (workspace) by itself; there is nothing to set up for it.\r"
      "\r"
      "The settings of the control panel and the hot key chosen in the menu bar are kept from one run of "
      "Orvane to the next, in the file orvane.txt in your configuration folder (usually ~/.config).\r"
      "\r"
      "To print this help, choose \"Print Help\" in the File menu.\r"
      "\r"
      "Thank you to everyone who tests Orvane and reports its problems.\r"
      "\r"
      "Icon Credit:\r"
      "The application icon was drawn by the Orvane developers for this program.";

} // namespace HelpText
