#include "Juego/Personajes/ComporActivador.h"

#include <cstring>
#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ComporSenuelo.h"
#include "Juego/Bichos/CreadoresCompor.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mundo/Mundo.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

Compor* CreaComporActivador() { return new (std::nothrow) ComporActivador; }

void ComporActivador::LimpiaCampos()
{
    senuelo = nullptr;
    std::strcpy(tokenSenuelo, "SENUELO");
}

int32_t ComporActivador::Inicializa(const NodoDatos* nodo)
{
    LimpiaCampos();
    if (Compor::Inicializa(nodo) != 0) return 1;
    if (nodo != nullptr) nodo->GetNombre("TOKEN_SENUELO", tokenSenuelo, "SENUELO");
    return 0;
}

int32_t ComporActivador::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno != nullptr) {
        PublicaTipo();
        dueno->PonEstado(PALABRA_INTERFAZ, MASCARA_RECOGIDA);
    }
    return 0;
}

void ComporActivador::PostActualiza() { senuelo = g_Mundo != nullptr ? g_Mundo->BuscaBicho(tokenSenuelo) : nullptr; }

void ComporActivador::RecibeEvento(int32_t codigo, void*)
{
    if ((codigo == ComporSenuelo::EVENTO_ENCIENDE || codigo == ComporSenuelo::EVENTO_APAGA) && senuelo != nullptr)
        senuelo->RecibeEvento(codigo, nullptr);
}

int32_t ComporActivador::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    return GrabaCargaBicho(d, &senuelo, f) != 0 || GrabaCargaNombre(d, tokenSenuelo, f) != 0 ? 1 : 0;
}
