#include "Juego/Ordenes/FormacionGrupo.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ColocacionBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"

// The tenth slot of the 10-character formation continues its 3 x 3 grid with the one point of
// its left column the list lacks, (-40, 0); the repeated slots of formations 7 to 10 are kept.
const HuecoFormacion HuecosFormacion[NUM_HUECOS_FORMACION] = {
    {0, 0},  // 1
    {-16, 0},   {16, 0},  // 2
    {-32, 0},   {0, 0},     {32, 0},  // 3
    {-20, -20}, {20, -20},  {-20, 20},  {20, 20},  // 4
    {0, -25},   {-25, 0},   {0, 0},     {25, 0},   {0, 25},  // 5
    {-40, -20}, {0, -20},   {40, -20},  {-40, 20}, {0, 20},  {40, 20},  // 6
    {-40, -20}, {0, -20},   {40, -20},  {-40, 20}, {0, 20},  {40, 20},  {0, 20},  // 7
    {-40, 0},   {-40, 40},  {-40, -40}, {0, 0},    {0, 40},  {0, -40},  {40, 0},  {0, -40},  // 8
    {0, -40},   {40, -40},  {-40, 0},   {0, 0},    {40, 0},  {-40, 40}, {0, 40},  {40, 0},  {-40, 0},  // 9
    {-40, 40},  {-40, -40}, {0, 0},     {0, 40},   {0, -40}, {40, 0},   {40, 40}, {40, 0},  {64, 0},  {-40, 0},  // 10
};

namespace {

float DistanciaCuad(const Vector3D& a, float x, float y, float z)
{
    const float dx = a.x - x, dy = a.y - y, dz = a.z - z;
    return dx * dx + dy * dy + dz * dz;
}

// The mobility class of the occupants' clipping by the character's mode.
int32_t ClaseVolumen(const Bicho* bicho)
{
    switch (bicho->GetEstadoFisico()) {
    case 6: return 1;
    case 11: return 3;
    default: return 0;
    }
}

}  // namespace

bool CalculaFormacion(const std::vector<Bicho*>& grupo, const PosMundo& destino,
                      std::vector<DestinoFormacion>& destinos)
{
    destinos.clear();
    if (!destino.poligono) return false;
    struct Miembro {
        Bicho* bicho;
        float distancia;
    };
    std::array<Miembro, MAX_FORMACION> miembros{};
    int32_t n = 0;
    for (Bicho* b : grupo) {
        if (n == MAX_FORMACION) break;
        if (b) miembros[size_t(n++)] = {b, 0.0f};
    }
    if (n == 0) return false;

    // The point must suit everyone; a place found near it becomes the group's point.
    Vector3D punto{destino.x, destino.y, destino.z};
    PoligonoMapa* poligono = destino.poligono;
    for (int32_t i = 0; i < n; ++i) {
        Bicho* b = miembros[size_t(i)].bicho;
        if (IsPoligonoValidoParaBicho(poligono, b, 0, 0)) continue;
        PoligonoMapa* otro = nullptr;
        Vector3D cerca;
        if (!BuscaPosicionValidaBicho(punto, poligono, b, &otro, &cerca, 0, 0) || !otro) return false;
        punto = cerca;
        poligono = otro;
    }

    for (int32_t i = 0; i < n; ++i)
        miembros[size_t(i)].distancia =
            DistanciaCuad(miembros[size_t(i)].bicho->GetPosicion(), punto.x, punto.y, punto.z);
    // Farthest first; equal distances keep their order.
    for (int32_t pasada = 0; pasada < n - 1; ++pasada)
        for (int32_t i = 0; i < n - 1 - pasada; ++i)
            if (miembros[size_t(i)].distancia < miembros[size_t(i + 1)].distancia)
                std::swap(miembros[size_t(i)], miembros[size_t(i + 1)]);

    const int32_t primero = n * (n - 1) / 2;
    std::array<bool, MAX_FORMACION> usado{};
    const GeometriaEscenario* geometria = poligono->geometria;
    for (int32_t i = 0; i < n; ++i) {
        Bicho* b = miembros[size_t(i)].bicho;
        int32_t elegido = -1;
        float mejor = 0.0f;
        for (int32_t h = 0; h < n; ++h) {
            if (usado[size_t(h)]) continue;
            const HuecoFormacion& hueco = HuecosFormacion[primero + h];
            const float d = DistanciaCuad(b->GetPosicion(), punto.x + hueco.dx, punto.y + hueco.dy, punto.z);
            if (elegido < 0 || d < mejor) {
                elegido = h;
                mejor = d;
            }
        }
        usado[size_t(elegido)] = true;
        const HuecoFormacion& hueco = HuecosFormacion[primero + elegido];
        const Vector3D bruto{punto.x + hueco.dx, punto.y + hueco.dy, punto.z};

        DestinoFormacion d;
        d.bicho = b;
        d.hueco = elegido;
        if (b->GetVehiculo()) {
            d.pos = {bruto.x, bruto.y, bruto.z, poligono};
        } else {
            PoligonoMapa* final = geometria ? geometria->GetPoligonoDestino(punto, bruto, poligono) : nullptr;
            Vector3D objetivo = bruto;
            if (!final || !IsPoligonoValidoParaBicho(final, b, 0, 0)) {
                objetivo = punto;
                final = poligono;
            }
            Vector3D recortado = objetivo;
            PoligonoMapa* suelo = final;
            if (geometria && objetivo != punto) {
                PoligonoMapa* salida = nullptr;
                Vector3D alcanzado = punto;
                // A free move reaches the point; a stopped one ends where the occupants stop it.
                const bool libre = geometria->MueveHastaConVolumen(punto, objetivo, poligono, ClaseVolumen(b), &salida,
                                                                   &alcanzado, nullptr, nullptr);
                if (salida) {
                    if (!libre) recortado = alcanzado;
                    suelo = salida;
                }
            }
            recortado.z = suelo->GetAlturaEn(recortado.x, recortado.y);
            d.pos = {recortado.x, recortado.y, recortado.z, suelo};
        }
        destinos.push_back(d);
    }
    return true;
}
