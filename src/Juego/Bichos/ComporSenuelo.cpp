#include "Juego/Bichos/ComporSenuelo.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// The noise and sound of a decoy.
const uint32_t CODIGO_SENUELO = EmpaquetaCodigo("DECO");

}  // namespace

void ComporSenuelo::LimpiaCampos()
{
    roto = emitiendo = 0;
    estado = APAGADO;
    sonido = 0;
    ruido = nullptr;
}

int32_t ComporSenuelo::Inicializa(const NodoDatos* nodo)
{
    LimpiaCampos();
    if (Compor::Inicializa(nodo) != 0) return 1;
    // A game without sounds still has its decoys: the preload's failure does not fail the decoy.
    PrecargaSonido(CODIGO_SENUELO);
    return 0;
}

int32_t ComporSenuelo::SetDueno(Bicho* nuevoDueno)
{
    ComporConGrabacion::SetDueno(nuevoDueno);
    if (dueno != nullptr) {
        PublicaTipo();
        dueno->PonEstado(PALABRA_INTERFAZ, MASCARA_RECOGIDA);
    }
    return 0;
}

void ComporSenuelo::QuitaDueno()
{
    if (dueno != nullptr) {
        dueno->SetTipoCompor(0, nullptr);
        dueno->QuitaEstado(PALABRA_INTERFAZ, MASCARA_RECOGIDA);
    }
    Compor::QuitaDueno();
}

void ComporSenuelo::Enciende()
{
    emitiendo = 1;
    estado = ENCENDIDO;
    if (dueno == nullptr) return;
    EmiteRuidoBichoYSonido(CODIGO_SENUELO, &ruido, &sonido, dueno->GetPosicion(), dueno->GetPoligono(), dueno, VOLUMEN);
}

void ComporSenuelo::Calla()
{
    if (ruido != nullptr) TerminaRuidoYSonido(ruido, sonido);
    ruido = nullptr;
    sonido = 0;
}

void ComporSenuelo::RecibeEvento(int32_t codigo, void*)
{
    switch (codigo) {
    case EVENTO_ENCIENDE:
        if (estado == APAGADO) Enciende();
        break;
    case EVENTO_APAGA:
        if (estado != ENCENDIDO) break;
        estado = APAGADO;
        emitiendo = 0;
        Calla();
        break;
    case EVENTO_COGIDO:
        estado = APAGADO;
        emitiendo = 0;
        Calla();
        roto = 0;
        break;
    case EVENTO_IMPACTO:
        if (roto) break;
        estado = ROTO;
        roto = 1;
        emitiendo = 0;
        Calla();
        break;
    default: break;
    }
}

int32_t ComporSenuelo::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaValor(d, &roto, f) != 0 || GrabaCargaValor(d, &emitiendo, f) != 0 ||
        GrabaCargaValor(d, &estado, f) != 0 || GrabaCargaValor(d, &sonido, f) != 0)
        return 1;
    // A state out of range in a saved game makes the decoy off and whole.
    if (d == CARGA && (estado < ENCENDIDO || estado > ROTO)) return 1;
    return GrabaCargaIndiceRuido(d, &ruido, f);
}
