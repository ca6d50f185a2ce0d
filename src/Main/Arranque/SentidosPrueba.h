// What a developer run prints of the enemy soldiers' senses ("-PruebaSentidos"): after every tick
// of the mission, for each bicho of the list (names separated by commas),
//   "Prueba: sentidos TICK BICHO frente K cola N candidato C retraso R alerta A zonas Z estado E
//    actividad V objetivo O"
// K: the kind of the queue's front stimulus (0 with an empty queue); N: the queue's length; C: the
// kind of the candidate of the last pass; R: the ticks the seeing delay has counted; A: the
// soldier's alert bits; Z: the world's alarm zones; E, V: the soldier's state and activity; O: the
// name of the front stimulus's character ("-" without one). A bicho that is not there, or has no
// senses, prints "ausente" or "sin sentidos". A soldier of a patrol prints instead
//   "Prueba: sentidos TICK BICHO patrulla P estado E alerta A estimulo K soldado S orden O"
// P: its patrol's name, E its state, A its alert byte, K the kind of its current stimulus; S the
// soldier's own state and O the kind of its current order. Last, after what they said and made
// heard (below), each blast announced to the world, "Prueba: anuncio TICK ID X Y RADIO", and each
// grenade on its way in the world's grenade queue, "Prueba: granada TICK X Y FUSE" (the ticks its
// fuse has left).
// After the tick's senses lines, what the bichos of the list said and made heard in that tick, in
// the order it happened:
//   "Prueba: voz TICK BICHO CODE"    a shout or phrase of his voice (a soldier's "AL02"...);
//   "Prueba: ruido TICK BICHO CODE"  a noise he made (the alarm's "ALAR", a step...);
// CODE is the four-letter code (eight hexadecimal digits when it is not four letters). What
// happens between two printed ticks goes with the second; past 10,000 such entries between two
// printed ticks the rest is dropped. While the witness marker is shown, last:
//   "Prueba: testigo TICK X Y actual BICHO activos N"
// the marker's spot, the witness whose cone it shows ("-" for none) and how many witnesses it
// rotates through.
// What it prints of what the bichos see ("-PruebaVistos"): after every tick, for each bicho of
// the list,
//   "Prueba: vistos TICK BICHO bichos NAME/LIFE... dummies OWNER/LIFE..."
// each entry of its vision's character list and of its dummy list (a dummy by its owner's name),
// with the ticks the entry has left and "c" after one seen in the near band. A bicho that is not
// there, or has no vision, prints "ausente" or "sin vista".
#pragma once

#include <cstdint>
#include <string>

// Listens, or stops listening, to what the bichos say and make heard (for "-PruebaSentidos"); what
// was heard and not printed yet is forgotten.
void EscuchaSonidosPrueba(bool escucha);
void InformaSentidos(int32_t tick, const std::string& lista);
void InformaVistos(int32_t tick, const std::string& lista);
