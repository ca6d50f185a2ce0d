#include "Juego/Script/RegistroEstimulos.h"

#include <new>

#include "Juego/Bichos/Bicho.h"

namespace {
constexpr size_t CAPACIDAD_INICIAL = 8;
}  // namespace

void RegistroEstimulos::Inicializa() { grupos.clear(); }

bool RegistroEstimulos::MismaClave(const PeticionAtencion& a, const PeticionAtencion& b)
{
    if (a.tipo != b.tipo || a.tick != b.tick) return false;
    return (a.tipo != 1 && a.tipo != 2) || a.estimulo == b.estimulo;
}

bool RegistroEstimulos::Anade(Bicho* bicho, uint8_t valor, const PeticionAtencion& peticion, int32_t maximo,
                              int32_t& grupo, int32_t& hueco)
{
    try {
        int32_t encontrado = -1, vacio = -1;
        for (size_t i = 0; i < grupos.size() && encontrado < 0; ++i) {
            if (grupos[i].cuenta == 0)
                vacio = int32_t(i);
            else if (MismaClave(grupos[i].peticion, peticion))
                encontrado = int32_t(i);
        }
        if (encontrado < 0) {
            if (vacio < 0) {
                if (grupos.empty()) grupos.reserve(CAPACIDAD_INICIAL);
                grupos.emplace_back();
                vacio = int32_t(grupos.size()) - 1;
            }
            encontrado = vacio;
            grupos[size_t(encontrado)].peticion = peticion;
            grupos[size_t(encontrado)].maximo = maximo;
        }
        Grupo& g = grupos[size_t(encontrado)];
        int32_t libre = -1;
        for (size_t i = 0; i < g.miembros.size() && libre < 0; ++i)
            if (g.miembros[i].bicho == nullptr) libre = int32_t(i);
        if (libre < 0) {
            if (g.miembros.empty()) g.miembros.reserve(CAPACIDAD_INICIAL);
            g.miembros.emplace_back();
            libre = int32_t(g.miembros.size()) - 1;
        }
        g.miembros[size_t(libre)] = {bicho, valor, SIN_DECIDIR};
        ++g.cuenta;
        grupo = encontrado;
        hueco = libre;
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

int32_t RegistroEstimulos::GetEstado(int32_t grupo, int32_t hueco, PeticionAtencion& peticion) const
{
    if (grupo < 0 || size_t(grupo) >= grupos.size()) return SIN_DECIDIR;
    const Grupo& g = grupos[size_t(grupo)];
    peticion = g.peticion;
    if (hueco < 0 || size_t(hueco) >= g.miembros.size()) return SIN_DECIDIR;
    return g.miembros[size_t(hueco)].eleccion;
}

void RegistroEstimulos::Quita(int32_t grupo, int32_t hueco)
{
    if (grupos.empty() || grupo < 0 || size_t(grupo) >= grupos.size()) return;
    Grupo& g = grupos[size_t(grupo)];
    if (hueco < 0 || size_t(hueco) >= g.miembros.size() || g.miembros[size_t(hueco)].bicho == nullptr) return;
    g.miembros[size_t(hueco)] = {};
    if (--g.cuenta > 0) return;
    g.peticion = {};
    g.maximo = 0;
    g.cuenta = 0;
}

void RegistroEstimulos::Ordena(Grupo& g)
{
    // The occupied slots by the squared distance of their bichos to the request, nearest first; a
    // later slot goes ahead only when strictly nearer.
    std::vector<size_t> orden;
    std::vector<float> distancias;
    for (size_t i = 0; i < g.miembros.size(); ++i) {
        const Bicho* b = g.miembros[i].bicho;
        if (b == nullptr) continue;
        const Vector3D& p = b->GetPosicion();
        const float dx = p.x - g.peticion.posicion.x, dy = p.y - g.peticion.posicion.y,
                    dz = p.z - g.peticion.posicion.z;
        orden.push_back(i);
        distancias.push_back(dx * dx + dy * dy + dz * dz);
    }
    for (size_t i = 0; i < orden.size(); ++i)
        for (size_t j = i + 1; j < orden.size(); ++j)
            if (distancias[j] < distancias[i]) {
                std::swap(distancias[i], distancias[j]);
                std::swap(orden[i], orden[j]);
            }
    for (size_t k = 0; k < orden.size(); ++k)
        g.miembros[orden[k]].eleccion = int32_t(k) < g.maximo ? ELEGIDO : NO_ELEGIDO;
}

void RegistroEstimulos::Actualiza()
{
    for (Grupo& g : grupos) {
        if (g.cuenta <= 0) continue;
        if (g.maximo >= g.cuenta) {
            for (Miembro& m : g.miembros)
                if (m.bicho != nullptr) m.eleccion = ELEGIDO;
            continue;
        }
        try {
            Ordena(g);
        } catch (const std::bad_alloc&) {
            // Ranked again next tick.
        }
    }
}
