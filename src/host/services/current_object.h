// Current-object values of the host: the edition number, the program's
// private data folder and the names of the object being edited. They come
// from environment values of our own (EC3_APPLICATION_NUMBER,
// EC3_PRIVAT_DATAPATH, EC3_BASICNAME and EC3_<NAME> for the others); see
// docs/environment.md.
#pragma once

// The standard edition, taken when EC3_APPLICATION_NUMBER is unset or not a
// number from 1 to 9999.
constexpr int kStandard_Application_Number = 150;

// Edition number of the host (EC3_APPLICATION_NUMBER), 150 by default.
int CurOb_Application_Number();
// Id of the current object (EC3_OBJECT_ID), 0 when unset or not an integer.
int CurOb_Object_Id();

// The texts below are null when their value is unset or empty; the private
// data folder loses a trailing '/'. A text stays valid while its value does
// not change.

// The program's private data folder (EC3_PRIVAT_DATAPATH).
const char* CurOb_Privat_Datapath();
// Base name of the current object (EC3_BASICNAME).
const char* CurOb_Basicname();
// Name of the object's filer (EC3_FILERNAME).
const char* CurOb_Filername();
// File-name suffix of the object (EC3_SUFFIXNAME).
const char* CurOb_Suffixname();
// Name of the program that edits the object (EC3_PROGRAMNAME).
const char* CurOb_Programname();
// Descriptive text of that program (EC3_PROGRAMSTRING).
const char* CurOb_Programstring();
// Version text of that program (EC3_VERSIONSTRING).
const char* CurOb_Versionstring();
