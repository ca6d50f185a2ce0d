#include "Juego/Mision/PantallaCarga.h"
#include "Juego/Mision/InstalacionJuego.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "EngineGrafico/Grafico2D/GESuperficie.h"
#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Grafico2D/GEImagenesRLC.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Juego/Mision/ListaMisiones.h"
#include "data/Configuracion.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"
#include "data/NombreDatos.h"
#include "data/TablaTextos.h"
#include "platform/Plataforma.h"

PantallaCarga* g_PantallaCarga = nullptr;

namespace {

const TablaFasesCarga kFasesMision = {{"CARGAMSBFILE", 10}, {"VARIOS", 5}, {"SECTORES", 10},   {"ESCENARIOS", 25},
                                      {"BICHOS", 30},       {"ENTES", 5},  {"INTENDENCIA", 5}, {"SUPRAINTERFAZ", 10}};
const TablaFasesCarga kFasesPartida = {
    {"CARGABINARYFILE", 5}, {"VARIOS", 5}, {"SECTORES", 10},  {"ESCENARIOS", 25}, {"BICHOS", 30},
    {"LISTASBICHOS", 2},    {"ENTES", 5},  {"LISTAENTES", 3}, {"INTENDENCIA", 5}, {"SUPRAINTERFAZ", 10}};
const TablaFasesCarga kFasesGrabacion = {{"SISTEMAVENTANAS", 5}, {"ESCENARIOS", 10},    {"BICHOS", 40},
                                         {"LISTASBICHOS", 5},    {"ENTES", 15},         {"LISTAENTES", 5},
                                         {"SUPRAINTERFAZ", 10},  {"GVENTANASVISOR", 5}, {"ESCRIBIENDODISCO", 10}};

// Steps of the fade and their count.
constexpr int32_t kPasosFundido = 12;
constexpr float kPasoFundido = 0.083333336f;
// The mission's own screen is laid out on the base area; its title sits on this row.
constexpr int32_t kFilaTitulo = 456;
constexpr int32_t kSeparacionRelleno = 7;
constexpr int32_t kAltoTapa = 4;
// Additive drawing of the spark.
constexpr uint32_t kModoSolido = 1, kModoAditivo = 5;
constexpr int32_t kOpacidadPlena = 32;

int32_t Ancho(const GEImagen* imagen) { return imagen != nullptr ? imagen->GetAncho() : 0; }
int32_t Alto(const GEImagen* imagen) { return imagen != nullptr ? imagen->GetAlto() : 0; }

// A picture with its top-left corner at the point, whatever its hot spot.
void PintaEn(GELienzo& lienzo, const GEImagen* imagen, int32_t x, int32_t y, uint32_t modo = kModoSolido)
{
    if (imagen == nullptr) return;
    lienzo.PintaImagen(x + imagen->hotX, y + imagen->hotY, imagen, 0, nullptr, modo, kOpacidadPlena);
}

// The receiver of the loading progress that the graphics reports (scenario views).
void RecibeProgreso(int32_t porcentaje)
{
    if (g_PantallaCarga != nullptr) g_PantallaCarga->ActualizaPendiente(porcentaje);
}

}  // namespace

const TablaFasesCarga* GetTablaFasesCarga(int32_t tipo)
{
    switch (tipo) {
    case CARGA_MISION: return &kFasesMision;
    case CARGA_PARTIDA: return &kFasesPartida;
    case GRABA_PARTIDA: return &kFasesGrabacion;
    default: return nullptr;
    }
}

PantallaCarga::PantallaCarga() = default;

PantallaCarga::~PantallaCarga()
{
    Libera();
    if (g_PantallaCarga == this) InstalacionJuego::RetiraReceptorProgresoCarga(&RecibeProgreso);
}

int32_t PantallaCarga::Inicializa()
{
    Libera();
    tabla = nullptr;
    hecho = parcial = ultimoPintado = ultimoNotificado = 0;
    fase = fasePendiente = -1;
    tipo = CARGA_NINGUNA;
    notifica = true;
    personalizada = midiendo = pintadoAlgunaVez = false;
    chispa = 1;
    configurada = true;
    // The scenario views report their loading progress to the screen that is current.
    InstalacionJuego::PublicaReceptorProgresoCarga(&RecibeProgreso);
    return 0;
}

void PantallaCarga::Libera()
{
    LiberaImagenes();
    configurada = false;
}

void PantallaCarga::LiberaImagenes()
{
    imagenes.clear();
    fondo = fondoBarra = rellenoBarra = nullptr;
    libreriaMision.reset();
    libreria.reset();
}

bool PantallaCarga::CargaLibreria()
{
    if (libreria) return true;
    auto nueva = std::make_unique<GELibreriaGrafica>();
    if (nueva->Carga(kLibreria) != 0) return false;
    nueva->CalculaPaletas(g_FormatoRGB565);
    libreria = std::move(nueva);
    return true;
}

void PantallaCarga::EmpiezaTabla(int32_t nuevoTipo)
{
    tipo = GetTablaFasesCarga(nuevoTipo) != nullptr ? nuevoTipo : CARGA_NINGUNA;
    tabla = GetTablaFasesCarga(nuevoTipo);
    hecho = parcial = ultimoPintado = 0;
    pintadoAlgunaVez = false;
    fase = fasePendiente = -1;
}

// ---- Starting, progress and end ------------------------------------------------------------------

void PantallaCarga::Inicia(int32_t nuevoTipo, const char* carpeta, const char* nombre)
{
    midiendo = servicios != nullptr && servicios->IsMidiendo();
    personalizada = false;
    carpetaMision = carpeta != nullptr ? carpeta : "";
    nombreMision = nombre != nullptr ? nombre : "";
    const ListaMisiones* lista = GetListaMisiones();
    const EntradaMision* entrada = carpeta != nullptr && nombre != nullptr && lista != nullptr
                                       ? lista->GetMision(lista->BuscaMision(nombre, carpeta))
                                       : nullptr;
    if (!midiendo && entrada != nullptr && !entrada->ficheroProgreso.empty() &&
        LeeFicheroCarga(carpeta, entrada->ficheroProgreso.c_str())) {
        personalizada = true;
        EmpiezaTabla(nuevoTipo);
        midiendo = false;
        PintaPersonalizada();
        return;
    }
    EmpiezaTabla(nuevoTipo);
    CargaLibreria();
    Pinta();
}

void PantallaCarga::IniciaPartida(int32_t nuevoTipo)
{
    if (GetTablaFasesCarga(nuevoTipo) == nullptr) return;
    personalizada = false;
    if (nuevoTipo == CARGA_MISION || nuevoTipo == CARGA_PARTIDA) notifica = true;
    EmpiezaTabla(nuevoTipo);
    CargaLibreria();
    Pinta();
}

void PantallaCarga::ActualizaProgreso(int32_t tipoInforme, int32_t nuevaFase, int32_t porcentaje)
{
    if (tipoInforme != tipo || tabla == nullptr) return;
    const auto peso = [&](int32_t f) {
        return f >= 0 && static_cast<size_t>(f) < tabla->size() ? (*tabla)[size_t(f)].peso : 0;
    };
    if (nuevaFase != fase) {
        hecho += peso(fase);
        fase = nuevaFase;
    }
    fasePendiente = fase;
    parcial = static_cast<int32_t>(int64_t{porcentaje} * peso(fase) / 100);
    if (personalizada)
        PintaPersonalizada();
    else
        Pinta();
    if (notifica && GetTotal() - ultimoNotificado >= 3) {
        if (servicios != nullptr) servicios->AvisaCargaRed();
        ultimoNotificado = GetTotal();
    }
}

void PantallaCarga::ActualizaPendiente(int32_t porcentaje)
{
    if (tipo != CARGA_NINGUNA && fasePendiente != -1) ActualizaProgreso(tipo, fasePendiente, porcentaje);
}

void PantallaCarga::Termina()
{
    hecho = 100;
    parcial = 0;
    notifica = true;
    ultimoNotificado = 0;
    tipo = CARGA_NINGUNA;
    tabla = nullptr;
    fase = fasePendiente = -1;
    personalizada = false;
    LiberaImagenes();
}

// ---- A mission's own screen ----------------------------------------------------------------------

bool PantallaCarga::LeeFicheroCarga(const char* carpeta, const char* fichero)
{
    LiberaImagenes();
    if (carpeta == nullptr || fichero == nullptr || g_GestorFicherosDatos == nullptr) return false;
    const std::string carpetaDatos = std::string(ListaMisiones::kCarpeta) + carpeta + "\\";
    FicheroDatos* datos = g_GestorFicherosDatos->Carga((carpetaDatos + fichero).c_str(), nullptr);
    if (datos == nullptr) return false;
    const NodoDatos* raiz = datos->GetRaiz();
    const NodoDatos* nodoGraficos = raiz->GetHijo("FICHERO_GRAFICOS");
    const char* graficos = nodoGraficos != nullptr ? nodoGraficos->ValorTexto() : nullptr;
    if (graficos != nullptr && graficos[0] != '\0') {
        if (IsNombreDatosSeguro(graficos) && std::strlen(graficos) <= ListaMisiones::LONGITUD_NOMBRE) {
            auto mision = std::make_unique<GELibreriaGrafica>();
            if (mision->Carga((carpetaDatos + graficos).c_str()) == 0) {
                mision->CalculaPaletas(g_FormatoRGB565);
                libreriaMision = std::move(mision);
            }
        } else {
            plataforma::SalidaDepuracion(("load screen: " + carpetaDatos + fichero + ": FICHERO_GRAFICOS \"" +
                                          graficos + "\" leaves the mission's folder or is too long; refused\n")
                                             .c_str());
        }
    }
    CargaLibreria();
    if (libreria) {
        fondoBarra = libreria->BuscaImagen("FondoBarra");
        rellenoBarra = libreria->BuscaImagen("RellenoBarra");
    }
    const NodoDatos* lista = raiz->GetHijo("GRAFICOS");
    const NodoDatos* nodoFondo = raiz->GetHijo("FONDO");
    const char* textoFondo = nodoFondo != nullptr ? nodoFondo->ValorTexto() : nullptr;
    if (libreriaMision && libreriaMision->GetNumImagenes() > 0 && textoFondo != nullptr && textoFondo[0] != '\0') {
        fondo = libreriaMision->BuscaImagen("FONDO");
        for (int32_t i = 0; lista != nullptr && i < lista->GetNumHijos(); ++i) {
            const NodoDatos* e = lista->GetHijoIndice(i);
            const NodoDatos* nombre = e != nullptr ? e->GetHijoIndice(0) : nullptr;
            ImagenPersonal imagen;
            if (nombre != nullptr && nombre->ValorTexto() != nullptr)
                imagen.imagen = libreriaMision->BuscaImagen(nombre->ValorTexto());
            if (const NodoDatos* punto = e != nullptr ? e->GetHijoIndice(1) : nullptr) {
                int32_t xy[2] = {0, 0};
                punto->ComoParEnteros(xy);
                imagen.x = xy[0];
                imagen.y = xy[1];
            }
            imagenes.push_back(imagen);
        }
    }
    g_GestorFicherosDatos->LiberaFichero(datos);
    return lista != nullptr;
}

// ---- Drawing -------------------------------------------------------------------------------------

void PantallaCarga::Muestra()
{
    servicios->MuestraFotograma();
    ++fotogramas;
}

void PantallaCarga::PintaMedicion(GELienzo& lienzo)
{
    lienzo.RellenaRect({0, 0, lienzo.ancho, lienzo.alto}, lienzo.GetColor(0, 0, 0), kModoSolido);
    GEFuente* fuente = servicios->GetFuente();
    const char* texto = g_TablaTextos != nullptr ? g_TablaTextos->GetTextoNombre("MPER") : nullptr;
    if (fuente != nullptr && texto != nullptr)
        lienzo.PintaTexto(fuente, (lienzo.ancho - fuente->GetAnchoTexto(texto)) / 2, lienzo.alto / 2,
                          lienzo.GetColor(255, 255, 255), texto, kModoSolido);
}

void PantallaCarga::PintaEstandar(GELienzo& lienzo)
{
    const GEImagen* dibujo = libreria->BuscaImagen("DIBUJO");
    const GEImagen* barra = libreria->BuscaImagen("BARRA");
    const int32_t izquierda = (lienzo.ancho - Ancho(dibujo)) / 2;
    const int32_t arriba = (lienzo.alto - Alto(dibujo)) / 2;
    const GERect rectDibujo{izquierda, arriba, Ancho(dibujo), Alto(dibujo)};
    if (rectDibujo.ancho < lienzo.ancho || rectDibujo.alto < lienzo.alto)
        lienzo.RellenaFuera(rectDibujo, lienzo.GetColor(0, 0, 0), kModoSolido);
    PintaEn(lienzo, dibujo, izquierda, arriba);

    // The fuse shortens as the load advances; past 100 percent there is none left to draw.
    const int32_t anchoBarra = Ancho(barra);
    const int32_t mecha = anchoBarra - static_cast<int32_t>(int64_t{anchoBarra} * GetTotal() / 100);
    const int32_t x = izquierda + MECHA_X, y = arriba + MECHA_Y;
    if (mecha > 0 && barra != nullptr) {
        GELienzo recorte;
        recorte.SetSubLienzo(lienzo, {x, y, mecha, Alto(barra)});
        PintaEn(recorte, barra, 0, 0);
    }
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, "Chispa%02d", chispa);
    if (const GEImagen* destello = libreria->BuscaImagen(nombre)) {
        const int32_t cx = x + std::max(mecha, MECHA_MINIMA), cy = y + Alto(barra) / 2;
        PintaEn(lienzo, destello, cx - Ancho(destello) / 2, cy - Alto(destello) / 2, kModoAditivo);
    }
    PintaEn(lienzo, libreria->BuscaImagen(tipo == GRABA_PARTIDA ? "SAVE" : "LOAD"), izquierda + TITULO_X,
            arriba + TITULO_Y);
}

void PantallaCarga::Pinta()
{
    if (servicios == nullptr || servicios->IsReproduccionSinPintar()) return;
    GELienzo lienzo;
    if (midiendo) {
        if (!servicios->EmpiezaFotograma(lienzo)) return;
        PintaMedicion(lienzo);
        Muestra();
        return;
    }
    if (!libreria || (pintadoAlgunaVez && GetTotal() <= ultimoPintado)) return;
    if (!servicios->EmpiezaFotograma(lienzo)) return;
    ultimoPintado = GetTotal();
    pintadoAlgunaVez = true;
    PintaEstandar(lienzo);
    Muestra();
    chispa = chispa % NUM_CHISPAS + 1;
    servicios->BombeaMensajes();
}

void PantallaCarga::PintaPersonalizada()
{
    if (servicios == nullptr || servicios->IsReproduccionSinPintar() || tabla == nullptr) return;
    if (pintadoAlgunaVez && GetTotal() - ultimoPintado < 2) return;
    GELienzo lienzo;
    if (!servicios->EmpiezaFotograma(lienzo)) return;
    ultimoPintado = GetTotal();
    pintadoAlgunaVez = true;
    const int32_t cuenta = GetNumImagenes();
    // One more image every 100 / (count + 1) points; with a hundred images or more, one per point.
    const int32_t paso = std::max(100 / (cuenta + 1), 1);
    const int32_t n = GetTotal() / paso;
    const int32_t anchoBase = Configuracion::GetAnchoBase(), altoBase = Configuracion::GetAltoBase();
    if (GetTotal() == 0) {
        lienzo.RellenaRect({0, 0, anchoBase, altoBase}, lienzo.GetColor(0, 0, 0), kModoSolido);
        PintaEn(lienzo, fondo, 0, 0);
        const ListaMisiones* lista = GetListaMisiones();
        const EntradaMision* e = lista != nullptr
                                     ? lista->GetMision(lista->BuscaMision(nombreMision.c_str(), carpetaMision.c_str()))
                                     : nullptr;
        GEFuente* fuente = servicios->GetFuente();
        if (e != nullptr && e->titulo != nullptr && fuente != nullptr) {
            const int32_t ancho = fuente->GetAnchoTexto(e->titulo);
            if (ancho <= anchoBase)
                lienzo.PintaTexto(fuente, (anchoBase - ancho) / 2, kFilaTitulo, lienzo.GetColor(255, 255, 255),
                                  e->titulo, kModoSolido);
        }
    }
    imagenesMostradas = 0;
    if (n >= 1 && n <= cuenta && imagenes[size_t(n - 1)].imagen != nullptr) {
        for (int32_t i = 0; i < n; ++i)
            PintaEn(lienzo, imagenes[size_t(i)].imagen, imagenes[size_t(i)].x, imagenes[size_t(i)].y);
        imagenesMostradas = n;
    }
    const int32_t yFondo = altoBase - Alto(fondoBarra);
    PintaEn(lienzo, fondoBarra, 0, yFondo);
    const int32_t yRelleno = yFondo + kSeparacionRelleno;
    PintaEn(lienzo, rellenoBarra, 0, yRelleno);
    const int32_t anchoRelleno = Ancho(rellenoBarra);
    const int32_t lleno = static_cast<int32_t>(int64_t{anchoRelleno} * GetTotal() / 100);
    if (lleno < anchoRelleno)
        lienzo.RellenaRect({lleno, yRelleno, anchoRelleno - lleno, kAltoTapa}, lienzo.GetColor(0, 0, 0), kModoSolido);
    Muestra();
    servicios->BombeaMensajes();
}

void PantallaCarga::Funde()
{
    if (midiendo || servicios == nullptr) return;
    GELienzo lienzo;
    if (!servicios->EmpiezaFotograma(lienzo)) return;
    GEImagenBitmap captura;
    lienzo.CapturaEnImagen(captura);
    for (int32_t i = 0; i < kPasosFundido; ++i) {
        if (i > 0 && !servicios->EmpiezaFotograma(lienzo)) return;
        PintaEn(lienzo, &captura, 0, 0);
        lienzo.FundeColor(static_cast<float>(i) * kPasoFundido, lienzo.GetColor(0, 0, 0));
        Muestra();
    }
    if (!servicios->EmpiezaFotograma(lienzo)) return;
    lienzo.RellenaRect({0, 0, lienzo.ancho, lienzo.alto}, lienzo.GetColor(0, 0, 0), kModoSolido);
    Muestra();
}
