#include "Juego/Script/Operaciones.h"

#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Script/ServiciosScript.h"
#include "data/GrabaCarga.h"
#include "data/NombreDatos.h"

// ---- OperCambiaFlagIntendencia ----------------------------------------------------------------

uint32_t OperCambiaFlagIntendencia::s_flagsNumerados = 0;

void OperCambiaFlagIntendencia::LimpiaCampos()
{
    indiceFlag = -1;
    valor = 0;
    flagLocal = -1;
}

int32_t OperCambiaFlagIntendencia::GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f)
{
    // The local flag number travels with the block: without it an operation read with "FLN"
    // would act on another flag after a load.
    return GrabaCargaValor(d, &indiceFlag, f) || GrabaCargaValor(d, &valor, f) || GrabaCargaValor(d, &flagLocal, f);
}

// ---- OperMataBicho --------------------------------------------------------------------------

void OperMataBicho::LimpiaCampos()
{
    objetivo.Enlaza(nullptr);
    nombreObjetivo[0] = '\0';
}

int32_t OperMataBicho::GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f)
{
    return GrabaCargaNombreCrudo(d, nombreObjetivo, f);
}

// ---- Identifiers and numbers ----------------------------------------------------------------

int32_t OperLanzaEvento::GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f) { return GrabaCargaValor(d, &evento, f); }

void OperActivaAlarma::LimpiaCampos()
{
    activar = 0;
    tiempo = 0;
    alarma = -1;
}

int32_t OperActivaAlarma::GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaValor(d, &activar, f) || GrabaCargaRelleno(d, 3, f) || GrabaCargaValor(d, &tiempo, f) ||
        GrabaCargaValor(d, &alarma, f))
        return 1;
    activar = activar ? 1 : 0;
    return 0;
}

void OperInfoJug::LimpiaCampos() { accion = infoJug = -1; }

int32_t OperInfoJug::GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f)
{
    return GrabaCargaValor(d, &accion, f) || GrabaCargaValor(d, &infoJug, f);
}

int32_t OperScriptDestrucciones::GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f)
{
    return GrabaCargaValor(d, &identificador, f);
}

// ---- Texts on the heap ----------------------------------------------------------------------

uint8_t OperNotificaBriefing::Libera()
{
    if (inicializado) mensaje.reset();
    return Oper::Libera();
}

int32_t OperNotificaBriefing::GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f)
{
    return GrabaCargaTextoScript(d, mensaje, f);
}

uint8_t OperInsEnInventario::Libera()
{
    if (inicializado) {
        nombreContenedor.reset();
        nombreObjeto.reset();
    }
    return Oper::Libera();
}

void OperInsEnInventario::BuscaReferencias()
{
    contenedor.Enlaza(BuscaBichoScript(nombreContenedor.get()));
    objeto.Enlaza(BuscaBichoScript(nombreObjeto.get()));
}

void OperInsEnInventario::Vincula() { BuscaReferencias(); }

void OperInsEnInventario::Revincula() { BuscaReferencias(); }

void OperInsEnInventario::LimpiaCampos()
{
    contenedor.Enlaza(nullptr);
    objeto.Enlaza(nullptr);
    nombreContenedor.reset();
    nombreObjeto.reset();
}

int32_t OperInsEnInventario::GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f)
{
    return GrabaCargaTextoScript(d, nombreContenedor, f) || GrabaCargaTextoScript(d, nombreObjeto, f);
}

// ---- Names ----------------------------------------------------------------------------------

void OperSustituyeBicho::LimpiaCampos() { desaparece[0] = aparece[0] = '\0'; }

int32_t OperSustituyeBicho::GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f)
{
    return GrabaCargaNombreCrudo(d, desaparece, f) || GrabaCargaNombreCrudo(d, aparece, f);
}

void OperLanzaSonido::LimpiaCampos()
{
    fichero[0] = '\0';
    volumen = 0.0f;
}

int32_t OperLanzaSonido::GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaNombreCrudo(d, fichero, f) || GrabaCargaValor(d, &volumen, f)) return 1;
    // A saved name is played as read: one that would leave the data folders is refused.
    return !d && (fichero[0] == '\0' || !IsNombreDatosSeguro(fichero)) ? 1 : 0;
}

void OperHazNoPintablesBichosEnZona::LimpiaCampos() { escenario[0] = zona[0] = '\0'; }

int32_t OperHazNoPintablesBichosEnZona::GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f)
{
    return GrabaCargaNombreCrudo(d, escenario, f) || GrabaCargaNombreCrudo(d, zona, f);
}

// ---- OperTeletransporta ---------------------------------------------------------------------

void OperTeletransporta::LimpiaCampos()
{
    nombreObjetivo[0] = escenario[0] = '\0';
    x = y = z = 0.0f;
    tieneEscenario = tieneAngulo = hacerInvisible = 0;
    angulo = 0;
}

int32_t OperTeletransporta::GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f)
{
    return GrabaCargaNombreCrudo(d, nombreObjetivo, f) || GrabaCargaValor(d, &x, f) || GrabaCargaValor(d, &y, f) ||
           GrabaCargaValor(d, &z, f) || GrabaCargaNombreCrudo(d, escenario, f) ||
           GrabaCargaValor(d, &tieneEscenario, f) || GrabaCargaRelleno(d, 3, f) || GrabaCargaValor(d, &angulo, f) ||
           GrabaCargaValor(d, &tieneAngulo, f) || GrabaCargaValor(d, &hacerInvisible, f);
}
