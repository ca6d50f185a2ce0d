#include "EngineGrafico/Objetos3D/GestorMateriales.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace {

bool PotenciaDeDos(int32_t v) { return v > 0 && (v & (v - 1)) == 0; }

}  // namespace

GestorMateriales& GestorMaterialesGlobal()
{
    static GestorMateriales gestor;
    return gestor;
}

int32_t GestorMateriales::Crea(int32_t n)
{
    Vacia();
    if (n < 0) return 1;
    materiales.reset(new (std::nothrow) GETextura[size_t(n)]);
    paletas.reset(new (std::nothrow) GEPaleta[size_t(n)]);
    if (materiales == nullptr || paletas == nullptr) {
        materiales.reset();
        paletas.reset();
        return 1;
    }
    capacidad = n;
    numMateriales = 0;
    creado = 1;
    entrelazado = 0;
    return 0;
}

void GestorMateriales::Vacia()
{
    paginas.clear();
    alias.clear();
    materiales.reset();
    paletas.reset();
    capacidad = 0;
    numMateriales = 0;
    creado = 0;
    entrelazado = 0;
}

void GestorMateriales::LiberaModelo()
{
    if (modelosCargados > 0 && --modelosCargados == 0) Vacia();
}

GETextura* GestorMateriales::GetMaterial(int32_t slot)
{
    return slot >= 0 && slot < numMateriales ? &materiales[size_t(slot)] : nullptr;
}

const GETextura* GestorMateriales::GetMaterial(int32_t slot) const
{
    return slot >= 0 && slot < numMateriales ? &materiales[size_t(slot)] : nullptr;
}

int32_t GestorMateriales::AnadeMaterial(int32_t ancho, int32_t alto, bool conPaleta)
{
    if (!PotenciaDeDos(ancho) || !PotenciaDeDos(alto) || ancho > 256 || alto > 256) return -1;
    if (numMateriales >= capacidad) {
        char texto[200];
        std::snprintf(texto, sizeof texto,
                      "ERR: Se ha sobrepasado el numero maximo de materiales para el GestorMateriales(%d)\n"
                      "Yo me creo de que es necesario ampliar esta cantidad...",
                      capacidad);
        ultimoAviso = texto;
        return -1;
    }
    uint8_t* texels = ReservaTexels(ancho, alto);
    if (texels == nullptr) return -1;
    GEPaleta* paleta = nullptr;
    if (conPaleta) {
        paleta = &paletas[size_t(numMateriales)];
        if (paleta->Crea(256, 1) != 0) return -1;
    }
    materiales[size_t(numMateriales)].Inicializa(ancho, alto, texels, paleta);
    return numMateriales++;
}

uint8_t* GestorMateriales::ReservaTexels(int32_t ancho, int32_t alto)
{
    for (auto& pagina : paginas) {
        if (uint8_t* p = pagina->Reserva(ancho, alto)) return p;
    }
    auto pagina = GEPaginaTexturas::Crea();
    if (pagina == nullptr) return nullptr;
    uint8_t* p = pagina->Reserva(ancho, alto);
    paginas.push_back(std::move(pagina));
    return p;
}

int32_t GestorMateriales::BuscaMaterial(const char* nombre) const
{
    if (!creado) return -1;
    for (int32_t i = 0; i < numMateriales; ++i) {
        if (NombresIgualesSinCaso(materiales[size_t(i)].nombre, nombre, sizeof(GETextura::nombre))) return i;
    }
    return -1;
}

int32_t GestorMateriales::BuscaIgual(const GETextura& t) const
{
    for (int32_t i = 0; i < numMateriales; ++i) {
        const GETextura& m = materiales[size_t(i)];
        if (m.flags != t.flags || m.suma != t.suma || m.ancho != t.ancho || m.alto != t.alto) continue;
        if ((m.texels == nullptr) != (t.texels == nullptr) || (m.paleta == nullptr) != (t.paleta == nullptr)) continue;
        bool igual = true;
        for (int32_t y = 0; igual && m.texels != nullptr && y < m.alto; ++y) {
            igual = std::memcmp(m.texels + y * GETextura::kPaso, t.texels + y * GETextura::kPaso, size_t(m.ancho)) == 0;
        }
        if (igual && m.paleta != nullptr) {
            const uint8_t* a = m.paleta->GetRGB();
            const uint8_t* b = t.paleta->GetRGB();
            igual = m.paleta->GetNumColores() >= 256 && t.paleta->GetNumColores() >= 256 && std::memcmp(a, b, 768) == 0;
        }
        if (igual) return i;
    }
    return -1;
}

void GestorMateriales::AnadeAlias(const char* nombre, int32_t slot)
{
    // The name counts on its first 32 characters, with no terminating zero when it fills them.
    Alias a{};
    std::memcpy(a.nombre, nombre, strnlen(nombre, sizeof a.nombre));
    a.slot = slot;
    alias.push_back(a);
}

int32_t GestorMateriales::BuscaAlias(const char* nombre) const
{
    for (auto it = alias.rbegin(); it != alias.rend(); ++it) {
        if (std::strncmp(it->nombre, nombre, sizeof it->nombre) == 0) return it->slot;
    }
    return -1;
}

void GestorMateriales::Entrelaza()
{
    if (!creado) return;
    const bool aEntrelazado = entrelazado == 0;
    for (auto& pagina : paginas) {
        pagina->CambiaDisposicion(aEntrelazado);
        uint8_t* base = pagina->GetTexels();
        for (int32_t i = 0; i < numMateriales; ++i) {
            GETextura& m = materiales[size_t(i)];
            if (!pagina->Contiene(m.texels)) continue;
            const uint32_t d = static_cast<uint32_t>(m.texels - base);
            m.texels = base + (aEntrelazado ? GEPaginaTexturas::AEntrelazado(d) : GEPaginaTexturas::APlano(d));
            if (aEntrelazado)
                m.flags |= GETextura::kEntrelazada;
            else
                m.flags &= ~GETextura::kEntrelazada;
        }
    }
    entrelazado = aEntrelazado ? 1 : 0;
}
