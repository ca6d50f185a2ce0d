// The creators of the behaviour and entity rows whose classes live in folders above the behaviours' table
// (RegistrosBichos.cpp): each is declared here and defined beside its class.
#pragma once

class Compor;
class Ente;

// A new, unconfigured player behaviour; null when memory runs out.
Compor* CreaComporUsuario();
// A new, unconfigured rail driver; null when memory runs out.
Compor* CreaComporConductorRailes();
// A new, unconfigured enemy soldier; null when memory runs out.
Compor* CreaComporAlemanScript();
// A new, unconfigured patrolling soldier; null when memory runs out.
Compor* CreaComporPatrullero();
// A new, unconfigured decoy remote; null when memory runs out.
Compor* CreaComporActivador();
// A new, unconfigured smoke canister's behaviour; null when memory runs out.
Compor* CreaComporBoteHumo();
// The explosives, traps and devices, new and unconfigured; null when memory runs out.
Compor* CreaComporMina();
Compor* CreaComporMinaContraCarro();
Compor* CreaComporDetector();
Compor* CreaComporBomba();
Compor* CreaComporBombaRetardo();
Compor* CreaComporBarril();
Compor* CreaComporTrampaFoso();
Compor* CreaComporCepo();
Compor* CreaComporTrampaCable();
Compor* CreaComporMinaSubmarina();
Compor* CreaComporDetonadorAlicates();
Compor* CreaComporExplotable();
// New, unconfigured thrown weapons and what they leave where they land: the grenade, the Molotov
// cocktail, the gas bomb, the fire and the gas cloud; null when memory runs out.
Compor* CreaComporGranada();
Compor* CreaComporMolotov();
Compor* CreaComporBombaGas();
Compor* CreaComporExplosionMolotov();
Compor* CreaComporExplosionGas();
// A new, unconfigured patrol entity; null when memory runs out.
Ente* CreaEntePatrulla();
