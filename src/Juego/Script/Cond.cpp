#include "Juego/Script/Cond.h"

#include <cstring>

#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

Cond::~Cond() { inicializado = 0; }

int32_t Cond::Lee(const NodoDatos* nodo)
{
    inicializado = 0;
    cumplida = soloHastaPrimerTrue = negada = resultado = 0;
    ticksParaTrue = 1;
    contador = 0;
    if (nodo) {
        // Compared with its exact case: any other text checks the condition on every tick.
        char cuando[100] = {};
        nodo->GetCadena("CUANDOCOMPROBAR", cuando, sizeof cuando, "");
        soloHastaPrimerTrue = std::strcmp(cuando, "SOLOHASTAPRIMERTRUE") == 0 ? 1 : 0;
        negada = nodo->GetBool("NEGADA", false) ? 1 : 0;
        ticksParaTrue = nodo->GetInt("TICKSPARATRUE", 1);
    }
    const int32_t r = LeeParametros(nodo);
    if (r == 0) inicializado = 1;
    return r;
}

void Cond::Evalua()
{
    if (IsTerminada()) return;
    resultado = 0;
    Comprueba();
    const bool r = (resultado != 0) != (negada != 0);
    if (r) {
        ++contador;
        if (contador >= ticksParaTrue) cumplida = 1;
    } else {
        cumplida = 0;
    }
}

void Cond::EntregaEvento(int32_t codigo, int32_t parametro)
{
    if (QuiereEventos() && !IsTerminada()) RecibeEvento(codigo, parametro);
}

void Cond::ReiniciaEstado()
{
    ticksParaTrue = 1;
    soloHastaPrimerTrue = 0;
    negada = 0;
    cumplida = 0;
    contador = 0;
    resultado = 0;
}

int32_t Cond::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    const int32_t r = GrabaCargaTodo(direccion, flujo);
    // A load that fails leaves a condition that was never read, never a half-read one.
    if (r != 0 && !direccion) {
        LimpiaCampos();
        inicializado = 0;
    }
    return r;
}

int32_t Cond::GrabaCargaTodo(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) {
        LimpiaCampos();
        ReiniciaEstado();
    }
    uint8_t flag = inicializado;
    if (GrabaCargaValor(direccion, &flag, flujo)) return 1;
    inicializado = flag != 0 ? 1 : 0;
    if (!inicializado) return 0;
    flag = inicializado;
    if (GrabaCargaValor(direccion, &flag, flujo) || GrabaCargaValor(direccion, &soloHastaPrimerTrue, flujo) ||
        GrabaCargaValor(direccion, &negada, flujo) || GrabaCargaValor(direccion, &cumplida, flujo) ||
        GrabaCargaValor(direccion, &ticksParaTrue, flujo) || GrabaCargaValor(direccion, &contador, flujo) ||
        GrabaCargaValor(direccion, &resultado, flujo))
        return 1;
    inicializado = flag != 0 ? 1 : 0;
    if (!inicializado) return 0;
    return GrabaCargaPropios(direccion, flujo);
}
