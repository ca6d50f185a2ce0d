#include "Juego/Intendencia/ReglasMision.h"

#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Intendencia/GrabaCargaIntendencia.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr uint32_t MAX_REGLAS = 1u << 16;
// A rule's fields take 59 bytes and its three presence words 12.
constexpr uint32_t MINIMO_REGLA = 71;

// The mission logic whose rules are at work: set only while one of the list's entry points runs
// (`AmbitoReglas`), null otherwise.
Intendencia* s_intendenciaReglas = nullptr;

// Makes a list's owner the mission logic at work for the length of one entry point; entry points
// nest (an operation's event reaches the rules again), so the previous one comes back after.
class AmbitoReglas {
public:
    explicit AmbitoReglas(Intendencia* i) : anterior(s_intendenciaReglas)
    {
        if (i) s_intendenciaReglas = i;
    }
    ~AmbitoReglas() { s_intendenciaReglas = anterior; }
    AmbitoReglas(const AmbitoReglas&) = delete;
    AmbitoReglas& operator=(const AmbitoReglas&) = delete;

private:
    Intendencia* anterior;
};

}  // namespace

Intendencia* GetIntendenciaReglas() { return s_intendenciaReglas ? s_intendenciaReglas : GetIntendenciaEnCurso(); }

int32_t ReglasMision::Lee(const NodoDatos* nodo)
{
    const AmbitoReglas ambito(intendencia);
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
    const AmbitoReglas ambito(intendencia);
    for (auto& r : reglas) r->Inicia();
}

void ReglasMision::Actualiza()
{
    const AmbitoReglas ambito(intendencia);
    // By index: an operation of a rule may fire events that reach the rules, never add one.
    for (size_t i = 0; i < reglas.size(); ++i) reglas[i]->Actualiza();
}

void ReglasMision::Termina()
{
    const AmbitoReglas ambito(intendencia);
    for (auto& r : reglas) r->Termina();
}

void ReglasMision::RecibeEvento(uint32_t codigo)
{
    const AmbitoReglas ambito(intendencia);
    for (size_t i = 0; i < reglas.size(); ++i) reglas[i]->RecibeEvento(int32_t(codigo), 0);
}

void ReglasMision::NotificaMuerte(Bicho* bicho)
{
    const AmbitoReglas ambito(intendencia);
    for (auto& r : reglas) r->NotificaMuerte(bicho);
}

void ReglasMision::NotificaObjetoMetido(Bicho* objeto, Bicho* contenedor)
{
    const AmbitoReglas ambito(intendencia);
    for (auto& r : reglas) r->NotificaObjetoMetido(objeto, contenedor);
}

void ReglasMision::NotificaObjetoSacado(Bicho* objeto, Bicho* contenedor)
{
    const AmbitoReglas ambito(intendencia);
    for (auto& r : reglas) r->NotificaObjetoSacado(objeto, contenedor);
}

void ReglasMision::Libera()
{
    reglas.clear();
    configurado = 0;
}

int32_t ReglasMision::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    const AmbitoReglas ambito(intendencia);
    uint32_t cuenta = uint32_t(reglas.size());
    if (!direccion) Libera();
    if (GrabaCargaCabeceraTabla(direccion, configurado, cuenta, MINIMO_REGLA, MAX_REGLAS, flujo)) return 1;
    for (uint32_t i = 0; i < cuenta; ++i) {
        if (!direccion) reglas.push_back(std::make_unique<Regla>());
        if (reglas[i]->GrabaCarga(direccion, flujo)) return 1;
    }
    return 0;
}
