// The portrait of a face element ("CARA") when faces are 3D ("CARAS3D" on): the character's face
// sequence played by a face animation queue over the mission's face table, at scale 0.6, standing
// on the window's centre column + 2 and 21 pixels above its bottom. Each draw picks the sequence of
// the character's role in the expression table's column 1 ("QUIETO"), or column 9 when the
// character is out of action on normal or hard difficulty, and sets that face's appearance to the
// character's state of health (a wounded character's face draws wounded, in every portrait of that
// face). The sequence is queued, interrupting the one playing, whenever the choice changes; a
// sequence left alone loops.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Juego/Interfaz/ColaAnimacionesGrafico.h"
#include "Juego/Interfaz/ControlTerminal.h"

class Secuencias3d;

class RetratoCara3D : public DibujoCara {
public:
    static constexpr float ESCALA = 0.6f;
    static constexpr int32_t DESPLAZAMIENTO_X = 2, ALTURA_SOBRE_BASE = 21;
    static constexpr int32_t COLUMNA_DESPIERTO = 1, COLUMNA_FUERA_DE_COMBATE = 9;
    static constexpr int32_t DIFICULTAD_FACIL = 0;

    // The mission's face table (asked for at every use; may be null) and the difficulty played.
    RetratoCara3D(std::function<Secuencias3d*()> tabla, std::function<int32_t()> dificultad);

    void Pinta(GELienzo& lienzo, const GERect& rect, const DescriptorElemento::Cara& cara) override;

    const ColaAnimacionesGrafico& GetCola() const { return cola; }
    int32_t GetClave() const { return clave; }
    int32_t GetSecuencia() const { return secuencia; }

private:
    std::function<Secuencias3d*()> tabla;
    std::function<int32_t()> dificultad;
    ColaAnimacionesGrafico cola;
    int32_t columna = -1;
    int32_t clave = -1;
    int32_t secuencia = -1;
};
