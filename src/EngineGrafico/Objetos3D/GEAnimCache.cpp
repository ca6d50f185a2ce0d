#include "EngineGrafico/Objetos3D/GEAnimCache.h"

#include "EngineGrafico/Objetos3D/GEMallaPose.h"

#include <cmath>
#include <new>

int32_t GradosClave(int32_t angulo, int32_t s)
{
    const int32_t grados = int32_t((int64_t(angulo) * 360) >> 32);
    return grados >> (s & 31);
}

int32_t FrameClave(float tiempo, int32_t s)
{
    const float f = std::floor(tiempo);
    int32_t frame = 0;
    if (f >= 2147483520.0f)
        frame = INT32_MAX;
    else if (f <= -2147483648.0f)
        frame = INT32_MIN;
    else if (f == f)
        frame = int32_t(f);
    return frame >> (s & 31);
}

namespace {

// A pointer as a key value: the identity of a table or a model, folded to 32 bits for the hash.
uintptr_t Identidad(const void* p) { return reinterpret_cast<uintptr_t>(p); }
uint32_t Pliega(uintptr_t v) { return uint32_t(v) ^ uint32_t(uint64_t(v) >> 32); }
uint32_t NoCero(uint32_t h) { return h == 0 ? 1 : h; }

// The key fields common to every kind: the view's tilt and rotation, the object's angle and the
// frame, all quantised.
struct ClaveVista {
    int32_t inclinacion = 0, rotacion = 0, angulo = 0, frame = 0;

    void Calcula(const GEConsultaAnimCache& c, int32_t s)
    {
        inclinacion = c.contexto != nullptr ? GradosClave(c.contexto->inclinacion, s) : 0;
        rotacion = c.contexto != nullptr ? GradosClave(c.contexto->rotacion, s) : 0;
        angulo = GradosClave(c.angulo, s);
        frame = c.pose != nullptr ? FrameClave(c.pose->tiempoA, s) : 0;
    }
    bool operator==(const ClaveVista&) const = default;
};

// Kind 0: the pose's piece, shadow direction and animation table enter the key; a pose blending
// two animations is never cached.
struct ClaveCompartida {
    uint32_t flags = 0;
    ClaveVista vista;
    int32_t anguloSombra = 0, pieza = 0;
    uintptr_t tablaA = 0;

    // The key's fields and its hash (0: not to be cached).
    uint32_t Calcula(const GEConsultaAnimCache& c, int32_t s)
    {
        vista.Calcula(c, s);
        flags = (c.iluminado ? 1u : 0u) | (c.cambioEscena ? 2u : 0u);
        const GEParametrosMalla* p = c.pose;
        anguloSombra = p != nullptr ? GradosClave(p->anguloSombra, s) : 0;
        pieza = p != nullptr ? p->pieza : 0;
        tablaA = p != nullptr ? Identidad(p->tablaA.pistas) : 0;
        if (p == nullptr || p->tablaB.IsPresente()) return 0;
        const uint32_t u =
            uint32_t(pieza) + uint32_t(vista.rotacion) + (uint32_t(vista.inclinacion) << 16) + flags * 256;
        const uint32_t e =
            (uint32_t(anguloSombra) + uint32_t(vista.frame)) * 256 + Pliega(tablaA) + uint32_t(vista.angulo);
        return NoCero(u ^ e);
    }
    bool operator==(const ClaveCompartida&) const = default;
};

// Kind 1: the model and the shadow piece enter the key instead of the shadow direction; poses
// with a clip shape or a depth by height are never cached either.
struct ClaveCompartidaB {
    uint8_t iluminado = 0, cambioEscena = 0;
    ClaveVista vista;
    uintptr_t modelo = 0;
    int32_t pieza = 0, piezaSombra = 0;
    uintptr_t tablaA = 0;

    uint32_t Calcula(const GEConsultaAnimCache& c, int32_t s)
    {
        vista.Calcula(c, s);
        iluminado = c.iluminado ? 1 : 0;
        cambioEscena = c.cambioEscena ? 1 : 0;
        const GEParametrosMalla* p = c.pose;
        modelo = Identidad(c.modelo);
        pieza = p != nullptr ? p->pieza : 0;
        piezaSombra = p != nullptr ? p->piezaSombra : 0;
        tablaA = p != nullptr ? Identidad(p->tablaA.pistas) : 0;
        if (p == nullptr || p->tablaB.IsPresente() || p->tieneCaja != 0 || p->tieneEsfera != 0 || p->usaNivel != 0)
            return 0;
        const uint32_t a = (uint32_t(vista.frame) + uint32_t(vista.inclinacion) * 256) * 256 +
                           (cambioEscena ? 0x2000000u : 0u) + (iluminado ? 0x1000000u : 0u) + Pliega(tablaA) +
                           uint32_t(vista.rotacion);
        const uint32_t b = Pliega(modelo) + (uint32_t(piezaSombra) << 16) + uint32_t(vista.angulo) + uint32_t(pieza);
        return NoCero(a ^ b);
    }
    bool operator==(const ClaveCompartidaB&) const = default;
};

// Kind 2: one entry per view, keyed by the frame and the camera only (its owner forgets the
// entry whenever it recomputes the view).
struct ClavePorVista {
    uint8_t iluminado = 0, cambioEscena = 0;
    ClaveVista vista;

    uint32_t Calcula(const GEConsultaAnimCache& c, int32_t s)
    {
        vista.Calcula(c, s);
        iluminado = c.iluminado ? 1 : 0;
        cambioEscena = c.cambioEscena ? 1 : 0;
        const uint32_t a = (cambioEscena ? 0x2000000u : 0u) + (iluminado ? 0x1000000u : 0u) +
                           uint32_t(vista.frame) * 256 + uint32_t(vista.angulo);
        return NoCero(a ^ (uint32_t(vista.rotacion) + uint32_t(vista.inclinacion) * 65536));
    }
    bool operator==(const ClavePorVista&) const = default;
};

// An entry of one kind: its key is compared and copied whole.
template <class Clave, int32_t kTipo, bool kUsaControl>
class EntradaConClave : public GEEntradaAnimCache {
public:
    void CalculaClave(const GEConsultaAnimCache& c, int32_t s) override { hash = clave.Calcula(c, s); }
    bool UsaControl() const override { return kUsaControl; }
    bool Iguales(const GEEntradaAnimCache& otra) const override
    {
        const auto* o = dynamic_cast<const EntradaConClave*>(&otra);
        return o != nullptr && clave == o->clave;
    }
    int32_t GetTipo() const override { return kTipo; }

protected:
    void CopiaCampos(const GEEntradaAnimCache& otra) override
    {
        clave = static_cast<const EntradaConClave&>(otra).clave;
    }

private:
    Clave clave;
};

using EntradaCompartida = EntradaConClave<ClaveCompartida, GEEntradaAnimCache::TIPO_COMPARTIDA, false>;
using EntradaCompartidaB = EntradaConClave<ClaveCompartidaB, GEEntradaAnimCache::TIPO_COMPARTIDA_B, false>;
using EntradaVista = EntradaConClave<ClavePorVista, GEEntradaAnimCache::TIPO_VISTA, true>;

// The most entries a per-view cache holds: one per view after the two it leaves unused.
constexpr int32_t kMaxDirecto = NUM_VISTAS_OBJETO + 2;

}  // namespace

bool GEEntradaAnimCache::Configura(const GEConsultaAnimCache& c, int32_t desplazamiento, uint32_t tick,
                                   int32_t prioridadEntrada)
{
    imagen.Libera();
    pintada = 0;
    hash = 0;
    nivel = c.nivel;
    ultimoUso = tick;
    prioridad = prioridadEntrada;
    if (nivel != -1) CalculaClave(c, desplazamiento);
    return nivel != -1;
}

void GEEntradaAnimCache::Libera()
{
    if (nivel == -1) return;
    imagen.Libera();
    nivel = -1;
    hash = 0;
    ultimoUso = 0;
}

bool GEEntradaAnimCache::CopiaClave(const GEEntradaAnimCache& otra)
{
    if (otra.GetTipo() != GetTipo()) return false;
    if (nivel == -1) {
        imagen.Libera();
        nivel = 0;
    }
    pintada = 0;
    nivel = otra.nivel;
    hash = otra.hash;
    CopiaCampos(otra);
    return nivel != -1;
}

void GEEntradaAnimCache::SetNivel(int32_t L)
{
    if (nivel == -1) return;
    pintada = 0;
    nivel = L;
}

GEAnimCache::~GEAnimCache() { Destruye(); }

void GEAnimCache::Destruye()
{
    entradas.clear();
    std::vector<std::unique_ptr<GEEntradaAnimCache>>().swap(entradas);
    temporal.reset();
    cursor = 0;
    creada = 0;
}

std::unique_ptr<GEEntradaAnimCache> GEAnimCache::CreaEntrada() const
{
    switch (tipo) {
    case COMPARTIDA: return std::unique_ptr<GEEntradaAnimCache>(new (std::nothrow) EntradaCompartida);
    case COMPARTIDA_B: return std::unique_ptr<GEEntradaAnimCache>(new (std::nothrow) EntradaCompartidaB);
    default: return std::unique_ptr<GEEntradaAnimCache>(new (std::nothrow) EntradaVista);
    }
}

int32_t GEAnimCache::Crea(int32_t tipoCache, int32_t capacidadCache, int32_t desplazamientoCache)
{
    Destruye();
    if (tipoCache < COMPARTIDA || tipoCache > POR_VISTA) return 1;
    tipo = tipoCache;
    nombre = kNombre;
    capacidad = capacidadCache < 0 ? 0 : capacidadCache;
    desplazamiento = desplazamientoCache & 31;
    pasoCrecimiento = 1;
    cursor = 0;
    temporal = CreaEntrada();
    if (temporal == nullptr) return 1;
    try {
        entradas.reserve(size_t(capacidad));
    } catch (const std::exception&) {
        temporal.reset();
        return 1;
    }
    creada = 1;
    return 0;
}

GEEntradaAnimCache* GEAnimCache::Busca(const GEConsultaAnimCache& consulta, uint32_t tick, bool liberaCursor,
                                       int32_t indice)
{
    if (!creada) return nullptr;
    const bool directo = indice < 0;
    // A per-view index -1 - v stands for entry v + 2.
    const int64_t decodificada = directo ? 1 - int64_t(indice) : int64_t(indice);
    if (directo && decodificada >= kMaxDirecto) return nullptr;
    const int32_t prioridadBuscada = int32_t(decodificada);
    GEEntradaAnimCache& clave = *temporal;
    const bool valida = clave.Configura(consulta, desplazamiento, 0, prioridadBuscada);
    struct Suelta {
        GEEntradaAnimCache& e;
        ~Suelta() { e.Libera(); }
    } suelta{clave};
    if (!valida) return nullptr;

    const int32_t usadas = int32_t(entradas.size());
    const bool cursorDentro = cursor >= 0 && cursor < usadas;
    if (liberaCursor && cursorDentro) entradas[size_t(cursor)]->Libera();

    int32_t encontrada = -1;
    int32_t candidato = cursorDentro ? cursor : -1;
    uint32_t mejorPrioridad = 0, masAntiguo = 0xFFFFFFFFu;
    const int32_t inicio = cursorDentro ? cursor : 0;
    for (int32_t i = 0; i < usadas; ++i) {
        const int32_t j = (inicio + i) % usadas;
        GEEntradaAnimCache& e = *entradas[size_t(j)];
        if (encontrada < 0 && e.hash != 0 && clave.hash != 0 && e.GetTipo() == clave.GetTipo() &&
            e.hash == clave.hash && e.Iguales(clave) && e.pintada) {
            encontrada = j;
            cursor = j;
            e.ultimoUso = tick;
            continue;
        }
        if (tick - e.ultimoUso > kTicksVida) e.Libera();
        if (directo) continue;
        if (e.IsLibre()) {
            candidato = j;
        } else if (uint32_t(e.prioridad) > mejorPrioridad) {
            candidato = j;
            mejorPrioridad = uint32_t(e.prioridad);
            masAntiguo = e.ultimoUso;
        } else if (uint32_t(e.prioridad) == mejorPrioridad && e.ultimoUso < masAntiguo) {
            candidato = j;
            masAntiguo = e.ultimoUso;
        }
    }
    if (encontrada >= 0) return entradas[size_t(encontrada)].get();

    try {
        if (directo) {
            while (int32_t(entradas.size()) <= prioridadBuscada) {
                std::unique_ptr<GEEntradaAnimCache> nueva = CreaEntrada();
                if (nueva == nullptr) return nullptr;
                entradas.push_back(std::move(nueva));
            }
            cursor = prioridadBuscada;
        } else if (usadas < capacidad) {
            std::unique_ptr<GEEntradaAnimCache> nueva = CreaEntrada();
            if (nueva == nullptr) throw std::bad_alloc();
            if (entradas.size() == entradas.capacity()) entradas.reserve(entradas.size() + size_t(pasoCrecimiento));
            entradas.push_back(std::move(nueva));
            cursor = int32_t(entradas.size()) - 1;
        } else {
            cursor = candidato;
        }
    } catch (const std::exception&) {
        // The array stays as it was; the candidate found so far is used.
        cursor = directo ? -1 : candidato;
    }
    if (cursor < 0 || cursor >= int32_t(entradas.size())) {
        cursor = 0;
        return nullptr;
    }
    GEEntradaAnimCache& e = *entradas[size_t(cursor)];
    e.Configura(consulta, desplazamiento, tick, prioridadBuscada);
    return &e;
}
