#include "Juego/Animadores/ModeloCara3D.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "EngineGrafico/Animacion/GEDatosAnimacion3d.h"
#include "EngineGrafico/Escena/FicheroCargaDinamica.h"
#include "EngineGrafico/Grafico2D/GEImagenRLE16.h"
#include "EngineGrafico/Objetos3D/GEDestinoMalla.h"
#include "EngineGrafico/Objetos3D/GEMalla.h"
#include "EngineGrafico/Objetos3D/GETextura.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "EngineGrafico/Objetos3D/GestorMateriales.h"
#include "Juego/Animadores/LecturaAnimacion.h"
#include "base/CompararTextos.h"
#include "data/Configuracion.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"
#include "data/NombreDatos.h"
#include "platform/Plataforma.h"

const char* const NombresAparienciaCara[NUM_APARIENCIAS_CARA] = {"Normal", "Ahogado", "Congelado", "Herido",
                                                                 "Muy_Herido"};

namespace {

constexpr const char* CARPETA_APARIENCIAS = "DATA\\ANIMS\\";
constexpr size_t LONGITUD_RUTA = 260;
constexpr size_t LONGITUD_NOMBRE_MATERIAL = 32;
// The head is seen from the front: the camera turned a quarter turn, looking horizontally.
constexpr int32_t GIRO_CAMARA = 0x40000000;

bool Caras3D() { return g_Configuracion != nullptr && g_Configuracion->caras3D; }

// Names compared over their first 32 characters, letter case ignored.
bool MismoMaterial(const char* a, const char* b)
{
    for (size_t i = 0; i < LONGITUD_NOMBRE_MATERIAL; ++i) {
        const char x = MayusculaAscii(a[i]), y = MayusculaAscii(b[i]);
        if (x != y) return false;
        if (x == '\0') return true;
    }
    return true;
}

}  // namespace

// ---- Appearance tables ----

bool TablasAparienciaCara::Lee(const NodoDatos* raiz, int32_t numMateriales, const BuscaMaterial& busca)
{
    Libera();
    const NodoDatos* lista = raiz != nullptr ? raiz->GetHijo("ASPECTOS") : nullptr;
    if (lista == nullptr || numMateriales < 0) return false;
    n = numMateriales;
    identidad.resize(size_t(n));
    for (int32_t i = 0; i < n; ++i) identidad[size_t(i)] = i;
    tablas.assign(size_t(NUM_APARIENCIAS_CARA) * size_t(n), 0);
    int32_t libre = 0;
    const int32_t entradas = std::min(lista->GetNumHijos(), NUM_APARIENCIAS_CARA);
    for (int32_t e = 0; e < entradas; ++e) {
        const NodoDatos* entrada = lista->GetHijoIndice(e);
        char nombre[LONGITUD_NOMBRE_MATERIAL];
        if (entrada == nullptr || LeeTextoAcotado(entrada, "NOMBRE", nombre, sizeof nombre) != TextoLeido::BIEN)
            continue;
        int32_t k = -1;
        for (int32_t a = 0; a < NUM_APARIENCIAS_CARA; ++a)
            if (std::strcmp(nombre, NombresAparienciaCara[a]) == 0) k = a;
        if (k < 0) continue;
        const int32_t inicio = libre * n;
        ++libre;
        int32_t* tabla = tablas.data() + inicio;
        for (int32_t i = 0; i < n; ++i) tabla[i] = i;
        const NodoDatos* pares = entrada->GetHijo("TRADUCCIONES");
        for (int32_t p = 0; pares != nullptr && p < pares->GetNumHijos(); ++p) {
            const NodoDatos* par = pares->GetHijoIndice(p);
            char de[256], a[256];
            if (par == nullptr || par->GetNumHijos() != 2 ||
                ValorTextoAcotado(par->GetHijoIndice(0), de, sizeof de) != TextoLeido::BIEN ||
                ValorTextoAcotado(par->GetHijoIndice(1), a, sizeof a) != TextoLeido::BIEN)
                continue;
            const int32_t origen = busca(de), destino = busca(a);
            if (origen < 0 || origen >= n || destino < 0 || destino >= n) continue;
            tabla[origen] = destino;
        }
        inicios[size_t(k)] = inicio;
    }
    return true;
}

void TablasAparienciaCara::Libera()
{
    n = 0;
    tablas.clear();
    identidad.clear();
    inicios.fill(-1);
}

const int32_t* TablasAparienciaCara::GetTabla(int32_t k) const
{
    if (tablas.empty() || k < 0 || k >= NUM_APARIENCIAS_CARA) return nullptr;
    const int32_t inicio = inicios[size_t(k)];
    return inicio >= 0 ? tablas.data() + inicio : identidad.data();
}

bool GetNombreFicheroAparienciaCara(const char* ruta, std::string& fichero)
{
    if (ruta == nullptr) return false;
    std::string nombre = ruta;
    const size_t punto = nombre.find('.');
    if (punto == std::string::npos) {
        nombre += ".FAC";
    } else {
        nombre.resize(std::min(nombre.size(), punto + 4), '\0');
        nombre.resize(punto + 4);
        nombre.replace(punto + 1, 3, "FAC");
    }
    const size_t corte = nombre.rfind('\\', punto == std::string::npos ? std::string::npos : punto);
    const std::string base = corte == std::string::npos ? nombre : nombre.substr(corte + 1);
    if (base.empty() || !IsNombreDatosSeguro(base.c_str())) return false;
    fichero = std::string(CARPETA_APARIENCIAS) + base;
    return fichero.size() < LONGITUD_RUTA;
}

// ---- The head ----

ModeloCara3D::ModeloCara3D() = default;

ModeloCara3D::~ModeloCara3D() { Libera(); }

void ModeloCara3D::Libera()
{
    reproductor.reset();
    datos.reset();
    tablas.Libera();
    sustitucion.clear();
    secuencia = 0;
    valido = 0;
}

int32_t ModeloCara3D::BuscaMaterialCabeza(const char* nombre) const
{
    const GEMalla* malla = datos ? datos->GetMalla() : nullptr;
    const GestorMateriales* gestor = malla != nullptr ? malla->GetMateriales() : nullptr;
    if (gestor == nullptr || nombre == nullptr) return -1;
    const std::vector<int32_t>& remap = malla->GetRemap();
    for (size_t i = 0; i < remap.size(); ++i) {
        const GETextura* t = gestor->GetMaterial(remap[i]);
        if (t != nullptr && MismoMaterial(t->nombre, nombre)) return int32_t(i);
    }
    const int32_t alias = gestor->BuscaAlias(nombre);
    for (size_t i = 0; alias >= 0 && i < remap.size(); ++i)
        if (remap[i] == alias) return int32_t(i);
    return -1;
}

int32_t ModeloCara3D::Carga(const char* nombre, const char* carpeta)
{
    Libera();
    if (Caras3D() && nombre != nullptr) {
        const std::string ruta = std::string(carpeta != nullptr ? carpeta : "") + nombre;
        auto cargados = std::make_unique<GEDatosAnimacion3d>();
        if (IsRutaDatosSegura(ruta.c_str()) && cargados->Carga(ruta.c_str(), false) == 0 &&
            cargados->GetMalla() != nullptr) {
            datos = std::move(cargados);
            reproductor = std::make_unique<GEAnimacion3d>();
            reproductor->SetDatos(datos.get());
            std::string companero;
            FicheroDatos* fichero = nullptr;
            if (!GetNombreFicheroAparienciaCara(ruta.c_str(), companero)) {
                plataforma::SalidaDepuracion(("Face " + ruta + ": no companion file name can be made\n").c_str());
            } else if (g_GestorFicherosDatos != nullptr) {
                fichero = g_GestorFicherosDatos->Carga(companero.c_str(), nullptr);
            }
            if (fichero != nullptr) {
                const int32_t n = int32_t(datos->GetMalla()->GetRemap().size());
                tablas.Lee(fichero->GetRaiz(), n, [this](const char* m) { return BuscaMaterialCabeza(m); });
                g_GestorFicherosDatos->LiberaFichero(fichero);
            }
        }
    }
    valido = 1;
    return 0;
}

bool ModeloCara3D::AplicaAspecto(int32_t k)
{
    const int32_t* tabla = tablas.GetTabla(k);
    if (!Caras3D() || tabla == nullptr || !reproductor) return false;
    const GEMalla* malla = datos->GetMalla();
    const std::vector<int32_t>& remap = malla->GetRemap();
    const GestorMateriales* gestor = malla->GetMateriales();
    size_t ranuras = 0;
    for (int32_t r : remap) ranuras = std::max(ranuras, size_t(std::max(r, 0)) + 1);
    if (gestor != nullptr) ranuras = std::max(ranuras, size_t(std::max(0, gestor->GetCapacidad())));
    sustitucion.resize(ranuras);
    for (size_t s = 0; s < ranuras; ++s) sustitucion[s] = int32_t(s);
    for (int32_t i = 0; i < tablas.GetNumMateriales() && size_t(i) < remap.size(); ++i) {
        const int32_t de = remap[size_t(i)], a = remap[size_t(tabla[i])];
        if (de >= 0 && a >= 0) sustitucion[size_t(de)] = a;
    }
    reproductor->GetPose().sustitucion = sustitucion.data();
    return true;
}

int32_t ModeloCara3D::GetNumSecuencias() const { return datos ? int32_t(datos->GetNumAnimaciones()) : 0; }

int32_t ModeloCara3D::GetNumFrames(int32_t s) const
{
    const GERegistroAnimacion* r = datos && s >= 0 ? datos->GetAnimacion(uint32_t(s)) : nullptr;
    return r != nullptr ? int32_t(std::min<uint32_t>(r->numFrames, INT32_MAX)) : 0;
}

int32_t ModeloCara3D::BuscaSecuencia(const char* nombre) const
{
    int32_t encontrada = -1;
    for (int32_t i = 0; nombre != nullptr && i < GetNumSecuencias(); ++i) {
        const GERegistroAnimacion* r = datos->GetAnimacion(uint32_t(i));
        char propio[sizeof r->nombre + 1] = {};
        std::memcpy(propio, r->nombre, sizeof r->nombre);
        if (IgualesSinMayusculas(propio, nombre)) encontrada = i;
    }
    return encontrada;
}

void ModeloCara3D::SetAnimacion(int32_t animacion)
{
    if (!reproductor || animacion < 0 || animacion >= GetNumSecuencias()) return;
    secuencia = animacion;
    reproductor->SetAnimacion(animacion, -1.0f, true);
}

void ModeloCara3D::Avanza(int32_t fotograma)
{
    if (reproductor) reproductor->Avanza(float(fotograma));
}

void ModeloCara3D::Mezcla(int32_t origen, int32_t fotogramaOrigen, int32_t destino, int32_t fotogramaDestino,
                          float peso)
{
    if (!reproductor) return;
    if (reproductor->SetAnimacionesMezclaTiempo(origen, destino, peso, float(fotogramaOrigen), float(fotogramaDestino),
                                                true) == 0)
        secuencia = destino;
}

std::unique_ptr<GEImagen> ModeloCara3D::Pinta(float escala)
{
    return reproductor ? PintaCabezaCara(*reproductor, escala) : nullptr;
}

bool PasoCabezaCara(GEAnimacion3d& reproductor, float paso)
{
    if (!reproductor.IsVinculado()) return false;
    const GECursorAnimacion& a = reproductor.GetCursorA();
    const float antes = a.tiempo;
    const int32_t animacionAntes = a.GetIndice();
    const float t = a.IsAdelante() ? a.tiempo + paso : a.tiempo - paso;
    const GECursorAnimacion& b = reproductor.GetCursorB();
    if (reproductor.GetModo() & GEAnimacion3d::kFundido) {
        if (reproductor.IsAvanzaB()) reproductor.SetTiempoB(b.IsAdelante() ? b.tiempo + paso : b.tiempo - paso);
        const int32_t pasos = reproductor.GetPasosFundido() + 1;
        reproductor.SetPasosFundido(pasos);
        if (pasos >= reproductor.GetDuracionFundido())
            reproductor.TerminaFundido();
        else
            reproductor.SetPeso(float(pasos) / float(reproductor.GetDuracionFundido()));
    } else if (reproductor.GetModo() & GEAnimacion3d::kMezcla) {
        reproductor.SetTiempoB(b.IsAdelante() ? b.tiempo + paso : b.tiempo - paso);
    }
    reproductor.Avanza(t);
    return a.tiempo != antes || a.GetIndice() != animacionAntes;
}

std::unique_ptr<GEImagen> PintaCabezaCara(GEAnimacion3d& reproductor, float escala)
{
    if (escala <= 0.0f) return nullptr;
    GEMalla* malla = reproductor.GetModelo().malla;
    if (malla == nullptr) return nullptr;
    GEParametrosMalla params = reproductor.GetPose();
    params.escala *= escala;
    GEPoseMalla pose;
    if (malla->CalculaPose(&params, pose, nullptr, params.pieza, nullptr) != 0) return nullptr;
    GETransformacion camara;
    const float origen[3] = {0.0f, 0.0f, 0.0f};
    camara.Inicializa(GIRO_CAMARA, 0, origen);
    GEProyeccionMalla proyeccion;
    if (malla->Proyecta(&pose, proyeccion, params.pieza, camara, nullptr) != 0) return nullptr;
    GEDestinoMalla destino;
    if (GEMalla::AjustaDestino(proyeccion.minimo, proyeccion.maximo, destino, true) != 0) return nullptr;
    if (malla->CuantizaProfundidad(proyeccion.minimo, proyeccion.maximo, pose, proyeccion, params.pieza) != 0 ||
        malla->Pinta(0, &params, &proyeccion, nullptr, destino, params.pieza, -1, true, nullptr, 0) != 0) {
        GEImagenRLE16 descarte;
        destino.CopiaAImagen(&descarte, params.umbralBase);
        return nullptr;
    }
    auto imagen = std::make_unique<GEImagenRLE16>();
    if (destino.CopiaAImagen(imagen.get(), params.umbralBase) == 0) return nullptr;
    return imagen;
}

// ---- The game's maker ----

bool FabricaCaras3dJuego::LeeAnimaciones(const char* ruta, std::vector<int32_t>& fotogramas)
{
    fotogramas.clear();
    auto cabeza = std::make_unique<ModeloCara3D>();
    cabeza->Carga(ruta, nullptr);
    if (!cabeza->IsConCabeza()) return false;
    for (int32_t i = 0; i < cabeza->GetNumSecuencias(); ++i) fotogramas.push_back(std::max(1, cabeza->GetNumFrames(i)));
    pendiente = std::move(cabeza);
    rutaPendiente = ruta;
    return true;
}

std::unique_ptr<CaraAnimada3d> FabricaCaras3dJuego::CreaCara(const char* ruta)
{
    if (pendiente && ruta != nullptr && rutaPendiente == ruta) return std::move(pendiente);
    auto cabeza = std::make_unique<ModeloCara3D>();
    cabeza->Carga(ruta, nullptr);
    if (!cabeza->IsConCabeza()) return nullptr;
    return cabeza;
}
