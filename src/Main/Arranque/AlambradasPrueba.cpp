#include "Main/Arranque/AlambradasPrueba.h"

#include "Main/Arranque/LineasGuion.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Mundo/Mundo.h"
#include "base/CompararTextos.h"

namespace {

// A fence's name leaves room in its waiting points' names ("ESPERA_" and two digits).
constexpr size_t kLongitudNombre = 20;
constexpr size_t kMaximoEsperas = 16;
constexpr size_t kMaximoAlambradas = 64;
// Far beyond any map: a coordinate past it is a typing error.
constexpr float kMaximaCoordenada = 1.0e6f;

bool Coordenada(const std::string& texto, float& valor)
{
    if (texto.empty() || texto.size() > 16) return false;
    char* fin = nullptr;
    valor = std::strtof(texto.c_str(), &fin);
    return fin != nullptr && *fin == '\0' && std::isfinite(valor) && std::fabs(valor) <= kMaximaCoordenada;
}

}  // namespace

bool LeeGuionAlambradas(const std::string& texto, std::vector<AlambradaGuion>& alambradas, std::string& error)
{
    std::vector<AlambradaGuion> leidas;
    const bool bien = LeeLineasGuion(
        texto, error, [&](const std::string& clave, const std::vector<std::string>& resto) -> const char* {
            if (clave != "ALAMBRADA") return "unknown entry";
            if (leidas.size() >= kMaximoAlambradas) return "at most 64 fences";
            AlambradaGuion a;
            if (resto.size() < 4 || resto[0].size() > kLongitudNombre || !Coordenada(resto[1], a.corte.x) ||
                !Coordenada(resto[2], a.corte.y) || !Coordenada(resto[3], a.corte.z))
                return "ALAMBRADA wants a name of at most 20 characters and the cutting place X Y Z";
            a.nombre = resto[0];
            for (const AlambradaGuion& otra : leidas)
                if (IgualesSinMayusculas(otra.nombre, a.nombre.c_str())) return "that fence is given twice";
            if (resto.size() > 4) {
                const size_t numeros = resto.size() - 5;
                if (resto[4] != "ESPERA" || numeros == 0 || numeros % 3 != 0 || numeros / 3 > kMaximoEsperas)
                    return "after the cutting place comes ESPERA and 1 to 16 waiting points X Y Z";
                for (size_t i = 5; i < resto.size(); i += 3) {
                    Vector3D p;
                    if (!Coordenada(resto[i], p.x) || !Coordenada(resto[i + 1], p.y) || !Coordenada(resto[i + 2], p.z))
                        return "a waiting point is X Y Z";
                    a.esperas.push_back(p);
                }
            }
            leidas.push_back(std::move(a));
            return nullptr;
        });
    if (bien) alambradas = std::move(leidas);
    return bien;
}

AlambradasPrueba::AlambradasPrueba(std::vector<AlambradaGuion> guion, std::function<int32_t()> t,
                                   std::function<void(const std::string&)> e)
    : tick(std::move(t)), escribe(std::move(e))
{
    for (AlambradaGuion& a : guion) {
        Alambrada alambrada;
        alambrada.guion = std::move(a);
        for (size_t i = 0; i < alambrada.guion.esperas.size(); ++i) {
            auto espera = std::make_unique<PosicionNombrada>();
            espera->SetNombre(("ESPERA_" + alambrada.guion.nombre + "_" + std::to_string(i + 1)).c_str());
            espera->nombrada = 1;
            const Vector3D& p = alambrada.guion.esperas[i];
            espera->posicion = {p.x, p.y, p.z, nullptr};
            alambrada.esperas.push_back(std::move(espera));
        }
        alambradas.push_back(std::move(alambrada));
    }
}

AlambradasPrueba::~AlambradasPrueba() = default;

bool AlambradasPrueba::IsParteLlena(const char* dueno) const
{
    return dueno != nullptr && IgualesSinMayusculas(dueno, "scenery behaviours' logic");
}

AlambradasPrueba::Alambrada* AlambradasPrueba::De(const Bicho* b)
{
    if (b == nullptr || b->GetNombre() == nullptr) return nullptr;
    for (Alambrada& a : alambradas)
        if (IgualesSinMayusculas(a.guion.nombre, b->GetNombre())) return &a;
    return nullptr;
}

bool AlambradasPrueba::IsCortada(const Bicho* b)
{
    const Alambrada* a = De(b);
    return a != nullptr && a->cortada;
}

bool AlambradasPrueba::IsOcupada(const Bicho* b)
{
    const Alambrada* a = De(b);
    return a != nullptr && a->ocupada;
}

bool AlambradasPrueba::GetPosicionCorte(const Bicho* b, PosicionObjetivo& corte)
{
    const Alambrada* a = De(b);
    const GeometriaEscenario* g = a != nullptr && g_Mundo ? g_Mundo->GetGeometriaEscenario(b->GetEscenario()) : nullptr;
    PoligonoMapa* suelo =
        g != nullptr ? g->GetPoligonoBajoPunto(a->guion.corte.x, a->guion.corte.y, a->guion.corte.z) : nullptr;
    // A cutting place with no floor under it is no place to stand.
    if (suelo == nullptr) return false;
    corte.posicion = a->guion.corte;
    corte.poligono = suelo;
    return true;
}

PosicionNombrada* AlambradasPrueba::BuscaUltimaEsperaLibre(Bicho* b)
{
    Alambrada* a = De(b);
    const GeometriaEscenario* g = a != nullptr && g_Mundo ? g_Mundo->GetGeometriaEscenario(b->GetEscenario()) : nullptr;
    if (g == nullptr) return nullptr;
    for (auto it = a->esperas.rbegin(); it != a->esperas.rend(); ++it) {
        PosicionNombrada& espera = **it;
        // The floor under it, as the world stands now; a point without one is no place to wait.
        espera.posicion.poligono = g->GetPoligonoBajoPunto(espera.posicion.x, espera.posicion.y, espera.posicion.z);
        espera.valida = espera.posicion.poligono != nullptr ? 1 : 0;
        if (espera.valida && espera.ocupante == nullptr) return &espera;
    }
    return nullptr;
}

void AlambradasPrueba::AvisaAlambrada(Bicho* alambrada, int32_t evento, int32_t* valor)
{
    Alambrada* a = De(alambrada);
    if (a == nullptr) {
        ServiciosOrdenesSoldado::AvisaAlambrada(alambrada, evento, valor);
        return;
    }
    if (evento == EVENTO_ALAMBRADA_OCUPADA) {
        a->ocupada = valor != nullptr && *valor != 0;
        Escribe(*a, std::string("ocupada ") + (a->ocupada ? "1" : "0"));
    } else if (evento == EVENTO_ALAMBRADA_CORTADA && !a->cortada) {
        a->cortada = true;
        Escribe(*a, "cortada");
    }
}

void AlambradasPrueba::Escribe(const Alambrada& a, const std::string& resto)
{
    if (escribe) escribe("Prueba: alambrada " + std::to_string(tick ? tick() : 0) + " " + a.guion.nombre + " " + resto);
}
