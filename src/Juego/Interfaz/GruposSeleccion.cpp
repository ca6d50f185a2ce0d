#include "Juego/Interfaz/GruposSeleccion.h"

#include <algorithm>

#include "Juego/Comun/GrabaCargaReferencias.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

namespace {

const std::vector<Bicho*> kVacio;

}  // namespace

GruposSeleccion::~GruposSeleccion() { LiberaListas(); }

int32_t GruposSeleccion::Inicializa()
{
    LiberaListas();
    focos.fill(nullptr);
    ultimoGrupo = -1;
    inicializado = 1;
    return 0;
}

void GruposSeleccion::Reinicia()
{
    for (auto& g : grupos) g.clear();
    focos.fill(nullptr);
    ultimoGrupo = -1;
}

void GruposSeleccion::LiberaListas()
{
    for (auto& g : grupos) g.clear();
    inicializado = 0;
}

void GruposSeleccion::Anade(Bicho* bicho, int32_t grupo)
{
    if (Valido(grupo) && bicho != nullptr) grupos[size_t(grupo)].push_back(bicho);
}

bool GruposSeleccion::Quita(Bicho* bicho, int32_t grupo)
{
    if (!Valido(grupo)) return false;
    auto& g = grupos[size_t(grupo)];
    auto it = std::find(g.begin(), g.end(), bicho);
    if (it == g.end()) return false;
    g.erase(it);
    return true;
}

void GruposSeleccion::Vacia(int32_t grupo)
{
    if (Valido(grupo)) grupos[size_t(grupo)].clear();
}

void GruposSeleccion::QuitaDeTodos(Bicho* bicho)
{
    for (int32_t k = 0; k < NUM_GRUPOS; ++k) Quita(bicho, k);
}

void GruposSeleccion::AvanzaFoco(int32_t grupo)
{
    if (!Valido(grupo)) return;
    const auto& g = grupos[size_t(grupo)];
    Bicho*& foco = focos[size_t(grupo)];
    Bicho* primero = g.empty() ? nullptr : g.front();
    if (grupo == ultimoGrupo) {
        auto it = foco != nullptr ? std::find(g.begin(), g.end(), foco) : g.end();
        foco = it != g.end() && it + 1 != g.end() ? *(it + 1) : primero;
    } else if (foco == nullptr) {
        foco = primero;
    }
    ultimoGrupo = grupo;
}

const std::vector<Bicho*>& GruposSeleccion::GetGrupo(int32_t grupo)
{
    AvanzaFoco(grupo);
    return GetMiembros(grupo);
}

Bicho* GruposSeleccion::GetPrimero(int32_t grupo)
{
    AvanzaFoco(grupo);
    const auto& g = GetMiembros(grupo);
    return g.empty() ? nullptr : g.front();
}

const std::vector<Bicho*>& GruposSeleccion::GetMiembros(int32_t grupo) const
{
    return Valido(grupo) ? grupos[size_t(grupo)] : kVacio;
}

Bicho* GruposSeleccion::GetFoco(int32_t grupo) const { return Valido(grupo) ? focos[size_t(grupo)] : nullptr; }

int32_t GruposSeleccion::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    for (auto& g : grupos) {
        int32_t n = static_cast<int32_t>(g.size());
        if (GrabaCargaValor(direccion, &n, flujo) != 0) return 1;
        if (direccion == GRABA) {
            for (Bicho* b : g)
                if (GrabaCargaBicho(GRABA, &b, flujo) != 0) return 1;
            continue;
        }
        if (n < 0 || uint64_t(n) > flujo->GetRestantes() / BYTES_MIEMBRO) return 1;
        g.clear();
        for (int32_t i = 0; i < n; ++i) {
            Bicho* b = nullptr;
            if (GrabaCargaBicho(CARGA, &b, flujo) != 0 || b == nullptr) return 1;
            g.push_back(b);
        }
    }
    if (direccion != GRABA) inicializado = 1;
    return 0;
}
