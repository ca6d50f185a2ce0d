// The creators of the behaviour rows whose classes live in folders above the behaviours' table
// (RegistrosBichos.cpp): each is declared here and defined beside its class.
#pragma once

class Compor;

// A new, unconfigured player behaviour; null when memory runs out.
Compor* CreaComporUsuario();
// A new, unconfigured rail driver; null when memory runs out.
Compor* CreaComporConductorRailes();
// A new, unconfigured enemy soldier; null when memory runs out.
Compor* CreaComporAlemanScript();
