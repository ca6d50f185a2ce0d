// What an entity tells the running mission logic (`GetIntendenciaEnCurso`): a bicho hit by
// another (with the impact), and a bicho dead. Nothing while no mission logic is loaded.
// Declared beside the entities that send them; the mission logic defines them
// (Intendencia/CarasIntendencia.cpp).
#pragma once

class Bicho;
class DescImpacto;

void NotificaImpactoIntendencia(Bicho* fuente, Bicho* herido, const DescImpacto* impacto);
void NotificaMuerteIntendencia(Bicho* muerto);
