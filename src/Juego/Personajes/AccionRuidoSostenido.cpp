#include "Juego/Personajes/AccionRuidoSostenido.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "data/GrabaCarga.h"
#include "data/ParGlobal.h"

AccionRuidoSostenido::~AccionRuidoSostenido()
{
    if (IsConfigurada()) LimpiaEnlaces();
}

void AccionRuidoSostenido::Aborta()
{
    if (IsConfigurada()) AccionUsuario::Aborta();
}

void AccionRuidoSostenido::LimpiaCampos()
{
    estado = 0;
    sonido = 0;
    ruido = nullptr;
    cuentaAtras = 0;
    ticks = 0;
}

int32_t AccionRuidoSostenido::ConfiguraCon(const NodoDatos* nodo, const char* parametro, IndiceParametro* indice)
{
    LimpiaCampos();
    if (g_ParGlobal != nullptr) {
        // Looked up once per table of global parameters.
        if (indice->tabla != g_ParGlobal) {
            indice->tabla = g_ParGlobal;
            indice->indice = g_ParGlobal->BuscaDato(parametro);
        }
        ticks = g_ParGlobal->GetDatoInt(indice->indice, 0);
    }
    return AccionUsuario::Configura(nodo);
}

void AccionRuidoSostenido::TerminaRuido()
{
    if (ruido != nullptr) TerminaRuidoYSonido(ruido, sonido);
    ruido = nullptr;
    sonido = 0;
}

void AccionRuidoSostenido::EmiteRuido()
{
    TerminaRuido();
    if (bicho == nullptr) return;
    EmiteRuidoBichoYSonido(codigo, &ruido, &sonido, bicho->GetPosicion(), bicho->GetPoligono(), bicho, VOLUMEN);
}

int32_t AccionRuidoSostenido::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    const bool bien =
        GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaValor(direccion, &cuentaAtras, flujo) == 0 &&
        GrabaCargaValor(direccion, &ticks, flujo) == 0 && GrabaCargaIndiceRuido(direccion, &ruido, flujo) == 0;
    if (direccion == GRABA) return bien ? 0 : 1;
    if (!bien || estado < 0 || estado > ultimoEstado || cuentaAtras < 0 || ticks < 0) {
        LimpiaCampos();
        Reinicia();
        return 1;
    }
    // The sound of a noise still held plays again where the character stands.
    if (ruido != nullptr && bicho != nullptr)
        sonido = ReproduceEnPuntoGrupo(codigo, bicho->GetPosicion(), bicho->GetEscenario(), 0, VOLUMEN);
    return 0;
}
