// The grappling-hook rope family's shared pieces (GanchoPeaton.cpp: getting on and the
// operations; GanchoPeatonSalidas.cpp: climbing, hanging, leaving and the per-tick handlers).
//
// A rope hangs from a wall top, a fence top or a window. Its record and its three occupant counts
// (climbing up, climbing down, hanging) come from the support services (SoportesPeaton.h); every
// way onto the rope adds the character to one count, every change of direction or stop moves it
// to another, and every way off or fall takes it away, so the counts end as they began. The
// hook's twin top edge (`tramoEscala` while on the rope) lies on the floor at the foot; the top
// edge itself lies on the floor above.
#pragma once

#include <cstdint>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Motores/Peaton/EscalaPeaton.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/SoportesPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"

namespace gancho_peaton {

constexpr int32_t TIPO_GANCHO = 105;
constexpr float LARGO_MAXIMO = 314.0f;  // a rope this long from a window ends above the floor
// Layer-4 code while hanging; layer-3 codes climbing up, down, and down after getting on above.
constexpr int32_t QUIETO = 12;
constexpr int32_t SUBE = 35;
constexpr int32_t BAJA = 36;
constexpr int32_t BAJA_DESDE_ARRIBA = 33;

}  // namespace gancho_peaton

struct GanchoPeaton {
    static ServiciosSoportePeaton& Soportes() { return GetServiciosSoportePeaton(); }

    // The rope's record; null without a hook in use or without data.
    static const DatosGanchoMotor* Datos(const MotorPeaton& m)
    {
        return m.garfioEnUso != nullptr ? Soportes().GetDatosGancho(m.garfioEnUso) : nullptr;
    }
    static void Anade(MotorPeaton& m, int32_t cuenta)
    {
        if (m.garfioEnUso != nullptr) Soportes().AnadeOcupante(m.garfioEnUso, true, cuenta);
    }
    static void Quita(MotorPeaton& m, int32_t cuenta)
    {
        if (m.garfioEnUso != nullptr) Soportes().QuitaOcupante(m.garfioEnUso, true, cuenta);
    }
    static void Mueve(MotorPeaton& m, int32_t de, int32_t a)
    {
        Quita(m, de);
        Anade(m, a);
    }
    // The hook lies in the character's scene (a rope between scenes keeps the countdown it has).
    static bool MismaEscena(const MotorPeaton& m)
    {
        return m.garfioEnUso == nullptr || m.garfioEnUso->GetEscenario() == m.bicho->GetEscenario();
    }
    // Still on the rope: no climbing layer, the hanging code, no free movement.
    static void Cuelga(MotorPeaton& m)
    {
        m.actividad = ACT_GARFIO;
        m.peticion.PonCapa2(0);
        m.peticion.PonBase(gancho_peaton::QUIETO);
        m.bicho->SetEstadoFisico(FST_EN_CUERDA_GARFIO);
        m.SetEstado(EP_GARFIO_QUIETO);
        m.movimientoLibre = 0;
    }
    // Where a climb down ends: for a long rope from a window 50 above its lowest point, otherwise
    // the floor under the rope.
    static float Fondo(const MotorPeaton& m, const DatosGanchoMotor& d)
    {
        if (d.deVentana && d.ventana != nullptr && d.longitud >= gancho_peaton::LARGO_MAXIMO)
            return d.ventana->GetPosicion().z - d.longitud + escala_peaton::BAJO_CIMA_VENTANA;
        return escala_peaton::AlturaSuelo(m.bicho->GetPoligono(), m.posReferencia.x, m.posReferencia.y,
                                          m.bicho->GetPosicion().z);
    }
};
