// The game's credits, row by row. Headings are text keys or English headings; names
// are shown as written.
#include "CreditsMC.h"

namespace ui {

const CreditsMC::Table& CreditsMC::table() {
    static const Table rows = {
        {"Developed and created by"},
        {"Tolvane"},
        {"Co-founders", "Ilse Marendaal", "Joost Brakkenveld"},
        {"Community manager", "Sanne Oudevoort"},
        {"Junior community manager", "Ruben Tjallema"},
        {"QA and tester", "Fenna Wolterink"},
        {"Additional design", "Maarten Ekelschot", "Lotte Verhaagen", "Daan Rozendijk",
         "Merel Kuipstra", "Thijmen Oostland"},
        {"Credits_Music"},
        {"Music composed by", "Bram Velthuizen"},
        {"Sound design by", "Niels Hoogakker", "Eva Damsteegt", "(Kelderklank Audio)"},
        {"Voice-over", "Pieter Scholtmeijer", "Anouk Lindeboom", "Karsten Wiegmans",
         "Jolien Maasdorp", "Gerrit Zandvliet", "Mirthe Hazenkamp", "Olaf Brinkhorst",
         "Floor Weidenaar", "Ties Vrolijksma"},
        {"Special thanks"},
        {"Translators", ""},
        // At least one for each of the twenty languages beside English, in the order of
        // their names: fr, sv, pl, cs, it, ja, ko, zh-Hans, zh-Hant, pt, ro, ru, es, sv,
        // tr, vi, uk, fi, da, de, nl, pt.
        {"Camille Rouvelet",  "Henrik Asplund",    "Marta Szelagowska", "Tomas Hrubenik",
         "Giulia Farnetti",   "Yuki Arakane",      "Min-seo Ryuhan",    "Wen Lianqiao",
         "Chen Baoyue",       "Lucas Ferreirinha", "Ioana Bratescu",    "Dmitri Seversky",
         "Lucia Montalbo",    "Elin Sandqvist",    "Emre Koraltan",     "Nguyen Thao Lien",
         "Oksana Hrytsenko",  "Aino Kettunen",     "Mette Skovbjerg",   "Lukas Brenninger",
         "Sietske Hoornveld", "Ines Carvalhal"},
        {""},
        {"credits_PR", "Roos Achterberg", "Wessel Duinkerken", "(Lanterne PR)"},
        {""},
        {"Discord moderators", "Mossback", "Tinkerwren", "Lampjekees", "Quillfox", "Noordster"},
        {""},
        {"Credits_Honorable", "Hanneke Stolwijk", "Jasper Eindhoven", "Rosalie Tuinstra",
         "Wouter Klaverdijk", "Benthe Harmsel", "Sven Ottenhof", "Iris Blankevoort",
         "Koen Mulderij"},
        {""},
        // What ships from others, as its licence asks: the fonts, the SoundFont the
        // music and much of the foley are played from, and the recordings the foley
        // mixes in (assets/sounds/SOURCES.md).
        {"Credits_Assets", "Noto Sans, Noto Sans CJK (SIL OFL 1.1)",
         "FluidR3 GM SoundFont, Frank Wen (MIT)",
         "\"trash-empty\" (freedesktop sounds), Richard Boulanger et al. (CC BY 3.0)"},
        {""},
        {"", "Credits_Ending"},
        {""},
        {"logo"},
        {""},
    };
    return rows;
}

} // namespace ui
