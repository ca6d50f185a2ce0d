#include "Juego/Script/ListaEmisoresParticulas.h"

#include <cmath>
#include <new>

#include "EngineGrafico/Efectos/GESistemaParticulas.h"
#include "Juego/Animadores/EmisorEfectos.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "data/NodoDatos.h"

namespace {

// The effect a hose emits without "TIPO" ("CHAPOTEO_ESTELA_EMBARCACION").
constexpr int32_t TIPO_EFECTO_POR_DEFECTO = 3;
// The sorting cylinder of a group's object, and its layer.
constexpr float RADIO_ORDEN_GRUPO = 300.0f;
constexpr float ALTURA_ORDEN_GRUPO = 5.0f;

// A member of three numbers as a point; false when it is missing or has another shape.
bool LeeTresReales(const NodoDatos* nodo, const char* clave, Vector3D& salida)
{
    const NodoDatos* hijo = nodo->GetHijo(clave);
    if (hijo == nullptr || hijo->GetNumHijos() != 3) return false;
    float v[3];
    hijo->ComoVector3(v);
    salida = {v[0], v[1], v[2]};
    return true;
}

uint32_t LeeAngulo(const NodoDatos* nodo, const char* clave)
{
    const NodoDatos* hijo = nodo->GetHijo(clave);
    return hijo != nullptr ? hijo->ComoAngulo() : 0u;
}

}  // namespace

ListaEmisoresParticulas::ListaEmisoresParticulas() = default;

ListaEmisoresParticulas::~ListaEmisoresParticulas() { Libera(); }

EmisorEfectos* ListaEmisoresParticulas::GetEmisor(int32_t i) const
{
    return i >= 0 && i < GetNumEmisores() ? emisores[size_t(i)].get() : nullptr;
}

void ListaEmisoresParticulas::Libera()
{
    emisores.clear();
    valida = false;
}

int32_t ListaEmisoresParticulas::Lee(const NodoDatos* nodo, const ListaEscenarios* escenarios)
{
    Libera();
    valida = true;
    const int32_t n = nodo != nullptr ? nodo->GetNumHijos() : 0;
    for (int32_t i = 0; i < n; ++i) {
        auto emisor = std::unique_ptr<EmisorEfectos>(new (std::nothrow) EmisorEfectos);
        if (!emisor) {
            valida = false;
            break;
        }
        emisores.push_back(std::move(emisor));
        if (LeeGrupo(nodo->GetHijoIndice(i), i, escenarios) != 0) {
            valida = false;
            break;
        }
    }
    return 0;
}

int32_t ListaEmisoresParticulas::LeeGrupo(const NodoDatos* elemento, int32_t indice, const ListaEscenarios* escenarios)
{
    EmisorEfectos* emisor = GetEmisor(indice);
    if (emisor == nullptr || elemento == nullptr) return 1;
    char nombre[32];
    elemento->GetNombre("ESC", nombre, "");
    const int32_t escenario = escenarios != nullptr ? escenarios->BuscaIndice(nombre) : -1;
    if (escenario < 0) return 1;
    Vector3D posicion;
    if (!LeeTresReales(elemento, "POSVOL", posicion)) return 1;
    const uint32_t angulo = LeeAngulo(elemento, "ANGVOL");
    const NodoDatos* mangueras = elemento->GetHijo("MANGUERAS");
    const int32_t n = mangueras != nullptr ? mangueras->GetNumHijos() : 0;
    if (n <= 0) return 1;
    if (emisor->Crea(escenario, posicion, angulo, n, RADIO_ORDEN_GRUPO, ALTURA_ORDEN_GRUPO, true) != 0) return 1;
    for (int32_t j = 0; j < n; ++j) {
        const NodoDatos* manguera = mangueras->GetHijoIndice(j);
        Vector3D pos;
        if (manguera == nullptr || !LeeTresReales(manguera, "POS", pos)) return 1;
        char tipoNombre[32];
        int32_t sinTipo = 0;
        manguera->GetCadenaFlag("TIPO", tipoNombre, sizeof tipoNombre, &sinTipo, "");
        const int32_t tipo = sinTipo ? TIPO_EFECTO_POR_DEFECTO : GetTipoEfecto(tipoNombre);
        const uint32_t a = LeeAngulo(manguera, "ANGREL") + angulo;
        const double radianes = double(a) * (2.0 * 3.14159265358979323846 / 4294967296.0);
        const float vel = manguera->GetFloat("VEL", 1.0f);
        const Vector3D velocidad{vel * float(std::cos(radianes)), vel * float(std::sin(radianes)), 0.0f};
        emisor->SetEmisor(j, tipo, pos, velocidad, 0, -1);
    }
    return 0;
}

void ListaEmisoresParticulas::Actualiza()
{
    if (!valida) return;
    for (auto& e : emisores) e->Actualiza();
}
