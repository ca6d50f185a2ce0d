// One stimulus of an enemy soldier's senses: what was perceived (its kind 0..51, 0 none, and the
// subject class the kind table gives it), and the subject itself in the form its class needs: a
// target entity or object point, a position, two positions, a remembered object, a heard noise,
// the object the stimulus is about, or another subject.
//
// Every link to an entity is a tracked reference: when the entity is destroyed, this record and
// every copy of it (the senses' candidate, the queued copies) read null there, while the cached
// positions keep their last values. Copying a record links the copy's references to the same
// targets; assigning over a record unlinks its old references first.
#pragma once

#include <cstdint>

#include "Juego/Bichos/ReferenciaObjetivo.h"
#include "base/EnlaceLista.h"

class Bicho;

// A heard noise: its first word, four-character code, noise kind, squared radius and one more
// word, where it was made and the entity that made it.
struct RuidoEstimulo {
    int32_t palabra = 0;
    uint32_t codigo = 0;
    int32_t tipo = 0;
    float radioCuadrado = 0.0f;
    int32_t extra = 0;
    PosicionObjetivo posicion;
    Enlace<Bicho> fuente;
};

// A remembered object: the object, three more data words, and where it was.
struct RecuerdoEstimulo {
    Enlace<Bicho> objeto;
    int32_t datos[3] = {};
    PosicionObjetivo posicion;
};

class Estimulo {
public:
    // An empty record: kind 0, no subject.
    Estimulo() = default;
    // A fresh record linked to the same targets as the other (`Asigna`).
    Estimulo(const Estimulo& otro) = default;
    // Unlinks this record's references, then links them to the other's targets (`AsignaB`); a
    // record assigned to itself keeps its references.
    Estimulo& operator=(const Estimulo& otro) = default;
    ~Estimulo() = default;

    // Empties the record (kind 0, every reference released).
    void Limpia() { *this = Estimulo{}; }
    void Inicializa() { Limpia(); }
    // Empties one part of the subject.
    void LimpiaRuido() { ruido = RuidoEstimulo{}; }
    void LimpiaPosiciones() { posiciones[0] = posiciones[1] = PosicionObjetivo{}; }
    void LimpiaRecuerdo() { recuerdo = RecuerdoEstimulo{}; }
    // Copies the other into this record (see the assignment).
    void Asigna(const Estimulo& otro) { *this = otro; }
    void AsignaB(const Estimulo& otro) { *this = otro; }

    // The object the stimulus is about, and the subject of class 7; null once destroyed.
    Bicho* GetObjeto() const;
    Bicho* GetOtro() const;
    void SetObjeto(Bicho* bicho);
    void SetOtro(Bicho* bicho);
    // The tracked link of the object, for the save block.
    Enlace<Bicho>& EnlaceObjeto() { return objeto; }

    int32_t tipo = 0;  // the stimulus kind 0..51 (0 = none)
    int32_t clase = 0;  // the subject class 0..7 of the kind
    uint32_t valor = 0;  // the seen bicho's value word (compared unsigned)
    ReferenciaObjetivo objetivo;  // an entity or the point of an object
    PosicionObjetivo posicion;
    PosicionObjetivo posiciones[2];
    RecuerdoEstimulo recuerdo;
    RuidoEstimulo ruido;
    uint8_t reservado = 0;  // the incident reservation was made

private:
    Enlace<Bicho> objeto;
    Enlace<Bicho> otro;
};
