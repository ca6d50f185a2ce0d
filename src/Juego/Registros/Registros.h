// The class registries of the game's data-driven families, each a fixed table (RegistroClases.h)
// in the order that indices and first matches depend on:
//
//   RegistroOper                 script operations          (Oper)
//   RegistroCond                 script conditions          (Cond)
//   RegistroFormasVolumen        selection-zone shapes       (FormaVolumen)
//   RegistroVolumenesColision    collision volumes          (VolumenColision)
//   RegistroVista, RegistroOlfato, RegistroOido   the senses
//   RegistroControladoresModelo  pose controllers of 3D models (ControlModelo3d)
//   RegistroEnte                 named entities             (Ente)
//   RegistroCompor               behaviours                 (Compor)
//   RegistroTiposPared           wall kinds                 (Area)
//   RegistroAS, RegistroAU       scripted and user actions
//   RegistroAnimador             animators of bichos        (Animador)
//   RegistroAccion               footprint actions and senses (Accion)
//   RegistroMotor                movement engines of bichos (Motor; RegistroMotor.h)
//
// Rows whose classes later parts of the game build are listed with their names; creating them
// fails as an unknown name does until those parts fill them in.
#pragma once

#include "Juego/Registros/RegistroClases.h"

class Accion;
class AccionScript;
class AccionUsuario;
class Animador;
class Area;
class Compor;
class Cond;
class ControlModelo3d;
class Ente;
class FormaVolumen;
class Oido;
class Olfato;
class Oper;
struct Vista;
class VolumenColision;

#define BRDL_REGISTRO(Nombre, Base)                                                                                    \
    class Nombre : public RegistroNombrado<Nombre, Base> {                                                             \
    public:                                                                                                            \
        static RegistroClases<Base>& Registro();                                                                       \
    }

BRDL_REGISTRO(RegistroOper, Oper);
BRDL_REGISTRO(RegistroCond, Cond);
BRDL_REGISTRO(RegistroFormasVolumen, FormaVolumen);
BRDL_REGISTRO(RegistroVolumenesColision, VolumenColision);
BRDL_REGISTRO(RegistroVista, Vista);
BRDL_REGISTRO(RegistroOlfato, Olfato);
BRDL_REGISTRO(RegistroOido, Oido);
BRDL_REGISTRO(RegistroControladoresModelo, ControlModelo3d);
BRDL_REGISTRO(RegistroEnte, Ente);
BRDL_REGISTRO(RegistroCompor, Compor);
BRDL_REGISTRO(RegistroTiposPared, Area);
BRDL_REGISTRO(RegistroAS, AccionScript);
BRDL_REGISTRO(RegistroAU, AccionUsuario);
BRDL_REGISTRO(RegistroAnimador, Animador);
BRDL_REGISTRO(RegistroAccion, Accion);

#undef BRDL_REGISTRO

// Once at start-up, after the data-file manager exists and before the packs are opened: records
// the class identity of every registry row, so that any object of a registered class can be
// named for a save however it was made. Every registered class must construct and destruct
// without a world, mission, data file, graphics or sound.
void InicializaRegistrosClases();
