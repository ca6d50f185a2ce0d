#include "Juego/Percepcion/Vista.h"

#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConoVision.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/SecuenciaTeclas.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Percepcion/LineasVista.h"
#include "base/AngulosBinarios.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

namespace {

// The fewest bytes a saved per-observer colour and a saved seen entry take: a reference by name
// (its 4-byte length and the terminator), and the rest of the record.
constexpr uint64_t BYTES_MINIMOS_COLOR = 5 + 4;
constexpr uint64_t BYTES_MINIMOS_VISTO = 5 + 1 + 4 + 12 + 8;
constexpr uint64_t BYTES_MINIMOS_DUMMY_VISTO = 1 + 1 + 4 + 12 + 8;

// A dummy at a window is seen only from within this angle (degrees) of the window's outward
// heading.
constexpr double ANGULO_DUMMY_VENTANA = 40.0;

// A count read from a save, checked against the bytes left before anything is made for it.
int32_t GrabaCargaCuenta(int32_t d, int32_t& cuenta, uint64_t minimo, FlujoGrabaCarga* f)
{
    if (GrabaCargaValor(d, &cuenta, f)) return 1;
    if (d) return 0;
    return cuenta < 0 || uint64_t(cuenta) > f->GetRestantes() / minimo ? 1 : 0;
}

int32_t GrabaCargaResto(int32_t d, EntradaVisto& e, FlujoGrabaCarga* f)
{
    return GrabaCargaValor(d, &e.cerca, f) || GrabaCargaValor(d, &e.vida, f) || GrabaCargaVector(d, &e.posicion, f) ||
           GrabaCargaPunteroPoligono(d, &e.poligono, f);
}

}  // namespace

// ---- The seen lists ----

EntradaVisto* ListaVistos::Anade()
{
    if (cuenta == capacidad) {
        const int32_t nueva = capacidad == 0 ? CAPACIDAD_INICIAL_VISTOS : capacidad + CRECIMIENTO_VISTOS;
        std::unique_ptr<EntradaVisto[]> otras(new (std::nothrow) EntradaVisto[size_t(nueva)]);
        if (otras == nullptr) return nullptr;
        for (int32_t i = 0; i < cuenta; ++i) otras[i] = entradas[i];
        entradas = std::move(otras);
        capacidad = nueva;
    }
    EntradaVisto& e = entradas[cuenta++];
    e = EntradaVisto{};
    return &e;
}

void ListaVistos::Quita(int32_t i)
{
    if (i < 0 || i >= cuenta) return;
    if (i != cuenta - 1) entradas[i] = entradas[cuenta - 1];
    entradas[--cuenta] = EntradaVisto{};
}

void ListaVistos::Vacia()
{
    for (int32_t i = 0; i < cuenta; ++i) entradas[i] = EntradaVisto{};
    cuenta = 0;
}

void ListaVistos::Libera()
{
    entradas.reset();
    cuenta = capacidad = 0;
}

// ---- Categories ----

uint64_t GetCategoriasBicho(const Bicho* bicho)
{
    if (bicho == nullptr) return 0;
    return uint64_t(bicho->GetEstado(PALABRA_CRIATURA)) | (uint64_t(bicho->GetEstado(PALABRA_CRIATURA_2)) << 32);
}

uint64_t GetCategoriasDummy(const Dummy* dummy)
{
    if (dummy == nullptr) return 0;
    return uint64_t(uint32_t(dummy->categorias[0])) | (uint64_t(uint32_t(dummy->categorias[1])) << 32);
}

// ---- Vista ----

Vista::~Vista()
{
    coloresPorBicho.clear();
    bichosVistos.Libera();
    dummiesVistos.Libera();
}

void Vista::ReiniciaCampos()
{
    vinculada = 0;
    flagsVista = 0;
    ampliaVistos = true;
    tipo = 0;
    for (int32_t i = 0; i < 3; ++i) colorCono[i] = COLOR_CONO_INICIAL[i];
    desactivacionPendiente = 0;
    alturaOjos = 0.0f;
    configurada = 0;
    mascaraObjetivos = 0;
    dueno = nullptr;
    coloresPorBicho.clear();
    bichosVistos.Vacia();
    dummiesVistos.Vacia();
}

void Vista::Libera()
{
    if (!vinculada) return;
    coloresPorBicho.clear();
    vinculada = 0;
}

int32_t Vista::Vincula(Bicho* nuevoDueno)
{
    Libera();
    ReiniciaCampos();
    if (nuevoDueno == nullptr) return 1;
    dueno = nuevoDueno;
    vinculada = 1;
    configurada = 1;
    flagsVista |= VISTA_ACTIVA;
    return 0;
}

int32_t Vista::Lee(const NodoDatos* nodo, Bicho* nuevoDueno)
{
    (void)nodo;
    return Vincula(nuevoDueno);
}

void Vista::Activa(bool activa)
{
    if (activa) {
        flagsVista |= VISTA_ACTIVA;
        desactivacionPendiente = 0;
    } else {
        desactivacionPendiente = 1;
    }
}

void Vista::VaciaListas()
{
    bichosVistos.Vacia();
    dummiesVistos.Vacia();
}

void Vista::GetPosOjos(PosOjos& salida) const
{
    salida = PosOjos{};
    if (dueno == nullptr) return;
    PosMundo ventana;
    uint32_t angulo = 0;
    if (dueno->GetVentanaEnUso() != nullptr && dueno->GetPosVentanaEnUso(ventana) &&
        dueno->GetAnguloVentanaEnUso(angulo)) {
        salida.posicion = {ventana.x, ventana.y, ventana.z};
        salida.poligono = ventana.poligono;
        salida.angulo = angulo;
        return;
    }
    salida.posicion = GetPosVisualBichoYPoligono(salida.poligono, dueno, alturaOjos);
    salida.angulo = uint32_t(dueno->GetAngulo());
    salida.dueno = dueno;
}

bool Vista::IsBichoEnLista(const Bicho* bicho) const
{
    if (bicho == nullptr) return false;
    for (int32_t i = 0; i < bichosVistos.GetCuenta(); ++i)
        if (bichosVistos[i].bicho.Get() == bicho) return true;
    return false;
}

bool Vista::IsDuenoDummyEnLista(const Bicho* bicho) const
{
    if (bicho == nullptr) return false;
    for (int32_t i = 0; i < dummiesVistos.GetCuenta(); ++i) {
        const Dummy* d = dummiesVistos[i].dummy.Get();
        if (d != nullptr && d->dueno == bicho) return true;
    }
    return false;
}

bool Vista::IsEnArea(const Vector3D& punto, const PosOjos& ojo) const
{
    (void)punto, (void)ojo;
    return false;
}

bool Vista::IsCategoriaBuscada(const Bicho* bicho) const { return (GetCategoriasBicho(bicho) & mascaraObjetivos) != 0; }

bool Vista::IsDummyCandidato(const Dummy* d, const PosOjos& ojo) const
{
    if (d == nullptr || (d->flags & FL_DUMMY_VISIBLE) == 0 || d->dueno == nullptr) return false;
    if (d->sector == nullptr || ojo.poligono == nullptr || d->sector->geometria != ojo.poligono->geometria)
        return false;
    if (d->dueno == dueno || (GetCategoriasDummy(d) & mascaraObjetivos) == 0) return false;
    // A dummy leaning out of a window is seen only from outside, within 40 degrees of the window's
    // outward heading.
    const Bicho* ventana = d->dueno->GetVentanaEnUso();
    if (ventana == nullptr || ventana->GetTipoCompor() != TIPO_COMPOR_VENTANA) return true;
    const auto* datos = static_cast<const DatosVentana*>(ventana->GetDatosTipo());
    if (datos == nullptr) return true;
    const Bicho* fuera = datos->enlazada != nullptr ? datos->enlazada : ventana;
    const Vector3D& p = fuera->GetPosicion();
    const uint32_t hacia = uint32_t(AnguloDeVector(ojo.posicion.x - p.x, ojo.posicion.y - p.y));
    const int32_t diferencia = int32_t(hacia - uint32_t(fuera->GetAngulo()));
    const uint32_t absoluta = diferencia < 0 ? uint32_t(0) - uint32_t(diferencia) : uint32_t(diferencia);
    return absoluta <= GradosAAngulo(ANGULO_DUMMY_VENTANA);
}

// ---- Save ----

int32_t Vista::SerializaBase(int32_t d, FlujoGrabaCarga* f)
{
    if (!d) {
        Libera();
        ReiniciaCampos();
    }
    uint8_t enlazada = vinculada;
    if (GrabaCargaValor(d, &enlazada, f)) return 1;
    if (!d) vinculada = enlazada != 0 ? 1 : 0;
    if (!enlazada) return 0;
    uint32_t mascaraBaja = uint32_t(mascaraObjetivos), mascaraAlta = uint32_t(mascaraObjetivos >> 32);
    if (GrabaCargaValor(d, &flagsVista, f) || GrabaCargaValor(d, &ampliaVistos, f) || GrabaCargaValor(d, &tipo, f) ||
        GrabaCargaBytes(f, d, colorCono, 3) || GrabaCargaValor(d, &desactivacionPendiente, f) ||
        GrabaCargaValor(d, &alturaOjos, f) || GrabaCargaValor(d, &configurada, f) ||
        GrabaCargaValor(d, &mascaraBaja, f) || GrabaCargaValor(d, &mascaraAlta, f) || GrabaCargaBicho(d, &dueno, f))
        return 1;
    if (!d) mascaraObjetivos = uint64_t(mascaraBaja) | (uint64_t(mascaraAlta) << 32);

    int32_t n = int32_t(coloresPorBicho.size());
    if (GrabaCargaCuenta(d, n, BYTES_MINIMOS_COLOR, f)) return 1;
    for (int32_t i = 0; i < n; ++i) {
        ColorPorBicho c;
        if (d) c = coloresPorBicho[size_t(i)];
        if (GrabaCargaReferenciaBicho(d, &c.bicho, f) || GrabaCargaValor(d, &c.color, f)) return 1;
        if (!d) coloresPorBicho.push_back(c);
    }

    n = bichosVistos.GetCuenta();
    if (GrabaCargaCuenta(d, n, BYTES_MINIMOS_VISTO, f)) return 1;
    for (int32_t i = 0; i < n; ++i) {
        EntradaVisto e;
        if (d) e = bichosVistos[i];
        if (GrabaCargaReferenciaBicho(d, &e.bicho, f) || GrabaCargaResto(d, e, f)) return 1;
        if (!d) {
            EntradaVisto* nueva = bichosVistos.Anade();
            if (nueva == nullptr) return 1;
            *nueva = e;
        }
    }

    n = dummiesVistos.GetCuenta();
    if (GrabaCargaCuenta(d, n, BYTES_MINIMOS_DUMMY_VISTO, f)) return 1;
    for (int32_t i = 0; i < n; ++i) {
        EntradaVisto e;
        if (d) e = dummiesVistos[i];
        Dummy* dummy = e.dummy.Get();
        if (GrabaCargaPunteroDummy(d, &dummy, f) || GrabaCargaResto(d, e, f)) return 1;
        if (!d) {
            e.dummy.Enlaza(dummy);
            EntradaVisto* nueva = dummiesVistos.Anade();
            if (nueva == nullptr) return 1;
            *nueva = e;
        }
    }
    return 0;
}

int32_t Vista::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (SerializaBase(direccion, flujo) == 0) return 0;
    if (!direccion) {
        coloresPorBicho.clear();
        vinculada = 0;
    }
    return 1;
}

void Vista::GetColorCono(uint8_t& rojo, uint8_t& verde, uint8_t& azul) const
{
    rojo = colorCono[0];
    verde = colorCono[1];
    azul = colorCono[2];
}

void Vista::GetColorConoPara(const Bicho* bicho, uint8_t& rojo, uint8_t& verde, uint8_t& azul) const
{
    for (const ColorPorBicho& c : coloresPorBicho)
        if (bicho != nullptr && c.bicho.Get() == bicho) {
            GetColorIndice(c.color, &rojo, &verde, &azul);
            return;
        }
    GetColorCono(rojo, verde, azul);
}

void Vista::AnadeColorPara(Bicho* bicho, int32_t indiceColor)
{
    ColorPorBicho c;
    c.bicho.Enlaza(bicho);
    c.color = indiceColor;
    coloresPorBicho.push_back(std::move(c));
}

void Vista::QuitaColoresPara(const Bicho* bicho)
{
    std::erase_if(coloresPorBicho, [bicho](const ColorPorBicho& c) { return c.bicho.Get() == bicho; });
}
