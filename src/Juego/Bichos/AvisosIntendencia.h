// What an entity tells the running mission logic (`GetIntendenciaEnCurso`): a bicho hit by
// another, and a bicho dead. Nothing while no mission logic is loaded.
// Declared beside the entities that send them; the mission logic defines them
// (Intendencia/CarasIntendencia.cpp).
#pragma once

class Bicho;

void NotificaImpactoIntendencia(Bicho* fuente, Bicho* herido);
void NotificaMuerteIntendencia(Bicho* muerto);
