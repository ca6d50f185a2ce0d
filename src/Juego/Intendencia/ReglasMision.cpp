#include "Juego/Intendencia/ReglasMision.h"

#include "Juego/Intendencia/GrabaCargaIntendencia.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr uint32_t MAX_REGLAS = 1u << 16;
// A rule's fields take 59 bytes and its three presence words 12.
constexpr uint32_t MINIMO_REGLA = 71;

}  // namespace

int32_t ReglasMision::Lee(const NodoDatos* nodo)
{
    Libera();
    const int32_t n = nodo ? nodo->GetNumHijos() : 0;
    for (int32_t i = 0; i < n; ++i) {
        auto regla = std::make_unique<Regla>();
        regla->Lee(nodo->GetHijoIndice(i));
        reglas.push_back(std::move(regla));
    }
    configurado = 1;
    return 0;
}

void ReglasMision::Inicia()
{
    for (auto& r : reglas) r->Inicia();
}

void ReglasMision::Actualiza()
{
    // By index: an operation of a rule may fire events that reach the rules, never add one.
    for (size_t i = 0; i < reglas.size(); ++i) reglas[i]->Actualiza();
}

void ReglasMision::Termina()
{
    for (auto& r : reglas) r->Termina();
}

void ReglasMision::RecibeEvento(uint32_t codigo)
{
    for (size_t i = 0; i < reglas.size(); ++i) reglas[i]->RecibeEvento(int32_t(codigo), 0);
}

void ReglasMision::NotificaMuerte(Bicho* bicho)
{
    for (auto& r : reglas) r->NotificaMuerte(bicho);
}

void ReglasMision::NotificaObjetoMetido(Bicho* objeto, Bicho* contenedor)
{
    for (auto& r : reglas) r->NotificaObjetoMetido(objeto, contenedor);
}

void ReglasMision::NotificaObjetoSacado(Bicho* objeto, Bicho* contenedor)
{
    for (auto& r : reglas) r->NotificaObjetoSacado(objeto, contenedor);
}

void ReglasMision::Libera()
{
    reglas.clear();
    configurado = 0;
}

int32_t ReglasMision::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    uint32_t cuenta = uint32_t(reglas.size());
    if (!direccion) Libera();
    if (GrabaCargaCabeceraTabla(direccion, configurado, cuenta, MINIMO_REGLA, MAX_REGLAS, flujo)) return 1;
    for (uint32_t i = 0; i < cuenta; ++i) {
        if (!direccion) reglas.push_back(std::make_unique<Regla>());
        if (reglas[i]->GrabaCarga(direccion, flujo)) return 1;
    }
    return 0;
}
