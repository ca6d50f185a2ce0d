#include "Juego/Animadores/ModeloBicho.h"

#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "EngineGrafico/Grafico2D/GELectorImagen.h"
#include "EngineGrafico/Objetos3D/GEDirectorioAnims.h"
#include "EngineGrafico/Objetos3D/GEMalla.h"
#include "EngineGrafico/Objetos3D/GETextura.h"
#include "EngineGrafico/Objetos3D/GestorMateriales.h"
#include "Juego/Animadores/ControlModelo3d.h"
#include "Juego/Animadores/InterfazRepresentacion.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "data/NombreDatos.h"
#include "data/ParGlobal.h"
#include "data/SistemaFicheros.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace {

// Whether "USAR_SOMBRAS_SIMPLIFICADAS" is set; its index is looked up once for each table.
bool SombrasSimplificadas()
{
    static const ParGlobal* tabla = nullptr;
    static int32_t indice = -1;
    if (g_ParGlobal == nullptr) return false;
    if (tabla != g_ParGlobal) {
        tabla = g_ParGlobal;
        indice = g_ParGlobal->BuscaDato("USAR_SOMBRAS_SIMPLIFICADAS");
    }
    return g_ParGlobal->GetDatoInt(indice, 0) != 0;
}

// Degrees as a binary angle: degrees x 2^32 / 360, truncated toward zero, wrapped to 32 bits.
int32_t BinarioDeGrados(float grados)
{
    if (!std::isfinite(grados)) return 0;
    const double v = std::fmod(std::trunc(double(grados) * 4294967296.0 / 360.0), 4294967296.0);
    return int32_t(uint32_t(int64_t(v)));
}

void MarcaBit(uint32_t mascara[2], int32_t i, bool marcado)
{
    if (i < 0 || i >= 64) return;
    const uint32_t bit = 1u << (i & 31);
    if (marcado)
        mascara[i >> 5] |= bit;
    else
        mascara[i >> 5] &= ~bit;
}

}  // namespace

ModeloBicho::ModeloBicho() = default;

ModeloBicho::~ModeloBicho() { Libera(); }

GEDirectorioAnims* ModeloBicho::GetDirectorio() const
{
    if (directorio != nullptr) return directorio;
    return GetDirectorioAnimsMundoEnCurso();
}

std::unique_ptr<GEAnimacion3d> ModeloBicho::NuevoJugador() const
{
    GEDirectorioAnims* d = GetDirectorio();
    if (d == nullptr || nombre.empty()) return nullptr;
    return std::unique_ptr<GEAnimacion3d>(d->CargaAnimacion(nombre.c_str()));
}

void ModeloBicho::Libera()
{
    animacion3d.reset();
    tablaGeometria.clear();
    tablaMotor.clear();
    delete controlModelo;
    controlModelo = nullptr;
    nombre.clear();
    animacionSecundaria.reset();
    cargado = 0;
}

void ModeloBicho::Reinicia()
{
    cargado = 0;
    cambios = 0;
    inclinacionValor = inclinacionGrados = 0.0f;
    geometria = geometriaSombra = -1;
    valorAlias = 0;
    escala = 1.0f;
    std::fill(std::begin(iluminacion), std::end(iluminacion), uint8_t(0));
    valorA = valorB = 0.0f;
    std::fill(std::begin(cuadCorte), std::end(cuadCorte), 0.0f);
    std::fill(std::begin(valoresC), std::end(valoresC), 0.0f);
    mascaraOcultas[0] = mascaraOcultas[1] = mascaraForzadas[0] = mascaraForzadas[1] = 0;
    mascaraPartes[0] = mascaraPartes[1] = 0;
    valorD = 0;
    conSombra = sombraAparte = 0;
    sombraVisible = 1;
    secundariaActiva = 0;
    secuenciaSecundaria = 0;
    frameSecundario = 0.0f;
    mascaraSecundaria[0] = mascaraSecundaria[1] = 0;
    cuentaSecundaria = 0;
}

int32_t ModeloBicho::Carga(const InterfazRepresentacion* representacionNueva, const char* nombreControl,
                           bool conSombraNueva)
{
    Libera();
    Reinicia();
    conSombra = conSombraNueva ? 1 : 0;
    representacion = representacionNueva;
    const char* fichero = representacion != nullptr ? representacion->GetFicheroModelo() : "";
    nombre = fichero != nullptr ? fichero : "";
    std::transform(nombre.begin(), nombre.end(), nombre.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    // A sprite library is not a model.
    if (nombre.find(".GRL") != std::string::npos) {
        Libera();
        return 1;
    }
    animacion3d = NuevoJugador();
    if (nombreControl != nullptr && !IsSinControl(nombreControl))
        controlModelo = CreaControlModelo(nombreControl, representacion);
    cargado = 1;
    return 0;
}

void ModeloBicho::EntregaMascara()
{
    if (!animacion3d) return;
    animacion3d->GetPose().mascara[0] = mascaraPartes[0];
    animacion3d->GetPose().mascara[1] = mascaraPartes[1];
}

void ModeloBicho::SetMascaraPartes(uint32_t bajo, uint32_t alto)
{
    mascaraPartes[0] = bajo;
    mascaraPartes[1] = alto;
    cambios |= kMascara;
    EntregaMascara();
}

void ModeloBicho::AnadeMascaraPartes(const uint32_t m[2])
{
    SetMascaraPartes(mascaraPartes[0] | m[0], mascaraPartes[1] | m[1]);
}

void ModeloBicho::QuitaMascaraPartes(const uint32_t m[2])
{
    SetMascaraPartes(mascaraPartes[0] & ~m[0], mascaraPartes[1] & ~m[1]);
}

void ModeloBicho::AplicaOcultas() { QuitaMascaraPartes(mascaraOcultas); }
void ModeloBicho::AplicaForzadas() { AnadeMascaraPartes(mascaraForzadas); }
void ModeloBicho::OcultaParte(int32_t i) { MarcaBit(mascaraOcultas, i, true); }
void ModeloBicho::NoOcultaParte(int32_t i) { MarcaBit(mascaraOcultas, i, false); }
void ModeloBicho::FuerzaParte(int32_t i) { MarcaBit(mascaraForzadas, i, true); }
void ModeloBicho::NoFuerzaParte(int32_t i) { MarcaBit(mascaraForzadas, i, false); }

int32_t ModeloBicho::SombraMotor() const
{
    const bool sombra = conSombra && sombraVisible && !sombraAparte && (cambios & kCorte) == 0;
    return sombra ? geometriaSombra : -1;
}

void ModeloBicho::EntregaGeometria()
{
    if (!animacion3d) return;
    animacion3d->GetPose().pieza = geometria;
    animacion3d->GetPose().piezaSombra = SombraMotor();
}

void ModeloBicho::SetGeometria(int32_t g, int32_t gForzada)
{
    if (gForzada != -1) g = gForzada;
    if (g == -1 || g == geometria) return;
    CambiaGeometria(g);
}

void ModeloBicho::CambiaGeometria(int32_t g)
{
    geometria = geometriaSombra = g;
    if (SombrasSimplificadas() && representacion != nullptr) {
        const int32_t sombra = representacion->BuscaHueso("SOMBRA");
        if (sombra >= 0) geometriaSombra = sombra;
    }
    EntregaGeometria();
    cambios |= kGeometria;
}

void ModeloBicho::EntregaTabla()
{
    if (!animacion3d) return;
    if (tablaGeometria.empty()) {
        tablaMotor.clear();
        animacion3d->GetPose().sustitucion = nullptr;
        return;
    }
    // The player reads the table at any material slot of the model's manager: slots past the
    // table keep their own material.
    size_t n = tablaGeometria.size();
    const GEModeloAnimado modelo = animacion3d->GetModelo();
    if (modelo.malla != nullptr && modelo.malla->GetMateriales() != nullptr)
        n = std::max(n, size_t(std::max(0, modelo.malla->GetMateriales()->GetCapacidad())));
    tablaMotor.assign(tablaGeometria.begin(), tablaGeometria.end());
    for (size_t i = tablaMotor.size(); i < n; ++i) tablaMotor.push_back(int32_t(i));
    animacion3d->GetPose().sustitucion = tablaMotor.data();
}

void ModeloBicho::SetTablaGeometria(int32_t n, int32_t m, const int32_t* pares)
{
    tablaGeometria.clear();
    if (m != 0 && n > 0) {
        tablaGeometria.resize(size_t(n));
        for (int32_t i = 0; i < n; ++i) tablaGeometria[size_t(i)] = i;
        for (int32_t k = 0; pares != nullptr && k < m; ++k) {
            const int32_t indice = pares[2 * k], valor = pares[2 * k + 1];
            if (indice != -1 && valor != -1 && indice >= 0 && indice < n) tablaGeometria[size_t(indice)] = valor;
        }
    }
    EntregaTabla();
}

void ModeloBicho::SetInclinacion(float grados, float valor, bool forzar)
{
    if (!forzar && grados == inclinacionGrados && valor == inclinacionValor) return;
    inclinacionGrados = grados;
    inclinacionValor = valor;
    cambios |= kInclinacion;
    if (animacion3d) {
        animacion3d->GetPose().anguloSombra = BinarioDeGrados(inclinacionGrados);
        animacion3d->GetPose().pendienteSombra = inclinacionValor;
    }
}

void ModeloBicho::SetIluminacionEscenario(const Escenario* escenario, bool alternativa)
{
    if (escenario == nullptr) return;
    alternativa ? SetIluminacionAlternativa(escenario) : SetIluminacionNormal(escenario);
    inclinacionGrados = escenario->anguloSombra;
    inclinacionValor = escenario->elongSombra;
    cambios |= kInclinacion;
    if (animacion3d) {
        animacion3d->GetPose().anguloSombra = BinarioDeGrados(inclinacionGrados);
        animacion3d->GetPose().pendienteSombra = inclinacionValor;
    }
}

void ModeloBicho::SetIluminacionAlternativa(const Escenario* escenario)
{
    if (escenario == nullptr) return;
    std::copy(std::begin(escenario->colorSombraAlternativo), std::end(escenario->colorSombraAlternativo), iluminacion);
    cambios |= kIluminacion;
    RestauraAjustes();
}

void ModeloBicho::SetIluminacionNormal(const Escenario* escenario)
{
    if (escenario == nullptr) return;
    std::copy(std::begin(escenario->colorSombra), std::end(escenario->colorSombra), iluminacion);
    cambios |= kIluminacion;
    RestauraAjustes();
}

void ModeloBicho::SetValorAlias(uint32_t valor)
{
    valorAlias = valor;
    cambios |= kAlias;
    if (animacion3d) animacion3d->GetPose().umbralBase = int32_t(valor);
}

void ModeloBicho::SetEscala(float valor)
{
    escala = valor;
    cambios |= kEscala;
    if (animacion3d) animacion3d->GetPose().escala = valor;
}

void ModeloBicho::SetValores(float a, float b)
{
    valorA = a;
    valorB = b;
    cambios |= kValoresAB;
    RestauraAjustes();
}

void ModeloBicho::SetCuadCorte(const float cuad[12])
{
    std::copy(cuad, cuad + 12, cuadCorte);
    cambios |= kCorte;
    RestauraAjustes();
}

void ModeloBicho::QuitaCuadCorte()
{
    cambios &= ~kCorte;
    if (animacion3d) animacion3d->GetPose().tieneCaja = 0;
}

void ModeloBicho::AvanzaPoseSecundaria()
{
    if (!secundariaActiva) return;
    if (cuentaSecundaria > 0) {
        --cuentaSecundaria;
        if (animacionSecundaria) {
            animacionSecundaria->Avanza(animacionSecundaria->GetCursorA().tiempo + 1.0f);
            frameSecundario = animacionSecundaria->GetCursorA().tiempo;
        }
        return;
    }
    secundariaActiva = 0;
    if (animacionSecundaria) animacionSecundaria->Desvincula();
}

void ModeloBicho::SetValoresC(const float valores[3], int32_t d)
{
    std::copy(valores, valores + 3, valoresC);
    valorD = d;
    cambios |= kValoresC;
    RestauraAjustes();
}

void ModeloBicho::RestauraAjustes()
{
    if (!animacion3d) return;
    GEParametrosMalla& p = animacion3d->GetPose();
    if (cambios & kGeometria) EntregaGeometria();
    if (cambios & kAlias) p.umbralBase = int32_t(valorAlias);
    if (cambios & kEscala) p.escala = escala;
    if (cambios & kMascara) EntregaMascara();
    if (cambios & kInclinacion) {
        p.anguloSombra = BinarioDeGrados(inclinacionGrados);
        p.pendienteSombra = inclinacionValor;
    }
    if (cambios & kIluminacion) {
        p.rojo = iluminacion[0];
        p.verde = iluminacion[1];
        p.azul = iluminacion[2];
    }
    if (cambios & kValoresAB) {
        p.alturaSombra = valorA;
        p.sueloSombra = valorB;
    }
    if (cambios & kCorte) {
        p.tieneCaja = 1;
        for (int i = 0; i < 12; ++i) p.cajaRecorte[i / 3][i % 3] = cuadCorte[i];
    }
    if (cambios & kValoresC) {
        p.tieneEsfera = 1;
        std::copy(std::begin(valoresC), std::end(valoresC), p.centroEsfera);
        p.radioEsfera = valorD;
    }
    EntregaTabla();
}

void ModeloBicho::IniciaPoseSecundaria(GEDatosAnimacion3d* datos, const InterfazDefinicionPose* definicion,
                                       const InterfazDefinicionPose* definicionActual, const uint32_t mascaraBase[2],
                                       int32_t secuencia)
{
    int32_t primero = 0, ultimo = 0;
    if (datos == nullptr || definicion == nullptr || !definicion->GetFramesRepresentativos(primero, ultimo)) return;
    if (definicion == definicionActual) {
        const float actual = animacion3d ? animacion3d->GetCursorA().tiempo : 0.0f;
        if (!(float(primero) > actual)) return;
    }
    if (!animacionSecundaria) animacionSecundaria.reset(new (std::nothrow) GEAnimacion3d);
    if (!animacionSecundaria) return;
    secuenciaSecundaria = secuencia;
    frameSecundario = float(primero);
    animacionSecundaria->SetDatos(datos);
    if (!animacionSecundaria->IsVinculado()) return;
    animacionSecundaria->SetAnimacion(secuencia, frameSecundario, true);
    cuentaSecundaria = ultimo - primero;
    secundariaActiva = 1;
    GEParametrosMalla& p = animacionSecundaria->GetPose();
    p.pieza = geometria;
    p.piezaSombra = geometriaSombra;
    uint32_t mascara[2] = {mascaraBase[0], mascaraBase[1]};
    for (int32_t f = 0; f < primero; ++f) {
        uint32_t activar[2] = {0, 0}, quitar[2] = {0, 0};
        if (!definicion->GetCambiosPartes(f, activar, quitar)) continue;
        for (int w = 0; w < 2; ++w) mascara[w] = (mascara[w] | activar[w]) & ~quitar[w];
    }
    mascaraSecundaria[0] = p.mascara[0] = mascara[0];
    mascaraSecundaria[1] = p.mascara[1] = mascara[1];
}

namespace {

bool PotenciaDeDosHasta256(int32_t n) { return n > 0 && n <= 256 && (n & (n - 1)) == 0; }

// Replaces a material's texels and palette with an 8-bit picture of its name from the test
// textures folder, when there is one of a usable size.
void CargaTexturaPrueba(GestorMateriales& gestor, GETextura& textura)
{
    char nombre[sizeof(textura.nombre) + 1] = {};
    std::memcpy(nombre, textura.nombre, sizeof(textura.nombre));
    if (nombre[0] == '\0' || !IsNombreDatosSeguro(nombre)) return;
    if (textura.texels == nullptr || (textura.flags & GETextura::kEntrelazada) != 0) return;
    const std::string relativo = std::string("Data\\Temporales\\TexturaPruebas\\") + nombre;
    char ruta[512] = {};
    g_SistemaFicheros->GetRutaCompleta(relativo.c_str(), ruta, int32_t(sizeof(ruta)));
    int32_t ancho = 0, alto = 0, bits = 0;
    if (LeeImagenFichero(ruta, nullptr, 0, nullptr, ancho, alto, bits) != 1) return;
    if (bits != 8 || !PotenciaDeDosHasta256(ancho) || !PotenciaDeDosHasta256(alto)) return;
    std::vector<uint8_t> pixeles(TamPixelesImagen(ancho, alto, bits));
    uint8_t paleta[768] = {};
    if (LeeImagenFichero(ruta, pixeles.data(), pixeles.size(), paleta, ancho, alto, bits) != 1) return;
    if (ancho != textura.ancho || alto != textura.alto) {
        uint8_t* nuevos = gestor.ReservaTexels(ancho, alto);
        if (nuevos == nullptr) return;
        textura.Inicializa(ancho, alto, nuevos, textura.paleta);
    }
    for (int32_t y = 0; y < alto; ++y)
        std::memcpy(textura.texels + size_t(y) * GETextura::kPaso, pixeles.data() + size_t(y) * size_t(ancho),
                    size_t(ancho));
    if (textura.paleta != nullptr && textura.paleta->GetRGB() != nullptr && textura.paleta->GetNumColores() >= 256) {
        std::memcpy(textura.paleta->GetRGB(), paleta, sizeof(paleta));
        textura.paleta->InvalidaNiveles();
    }
    textura.CalculaSuma();
}

}  // namespace

void ModeloBicho::CargaTexturasPrueba()
{
    if (!animacion3d || g_SistemaFicheros == nullptr) return;
    GEMalla* malla = animacion3d->GetModelo().malla;
    if (malla == nullptr || malla->GetMateriales() == nullptr) return;
    GestorMateriales& gestor = *malla->GetMateriales();
    std::vector<int32_t> hechos;
    for (int32_t slot : malla->GetRemap()) {
        if (std::find(hechos.begin(), hechos.end(), slot) != hechos.end()) continue;
        hechos.push_back(slot);
        if (GETextura* textura = gestor.GetMaterial(slot)) CargaTexturaPrueba(gestor, *textura);
    }
}
