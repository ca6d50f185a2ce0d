#include "Juego/Animadores/Secuencias3d.h"
#include "Juego/Animadores/ModeloCara3D.h"

#include "EngineGrafico/Escena/FicheroCargaDinamica.h"
#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "data/Configuracion.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"

#include <cstring>
#include <iterator>

namespace {

struct FilaCara {
    const char* id;
    int32_t cara;
};
// The face keys are the player characters' identities (1 the commando .. 10 the pilot's
// castaway); the first row is the empty text, and a text not in the table has key 12.
constexpr FilaCara kTablaCaras[] = {
    {"", 0},
    {"CARACOMANDO", 1},
    {"CARAARTIFICIERO", 4},
    {"CARAFRANCOTIRADOR", 2},
    {"CARACONDUCTOR", 3},
    {"CARALANCHERO", 6},
    {"CARAESPIA", 5},
    {"CARAMIRELDA", 7},
    {"CARARATERO", 8},
    {"CARABRUNDO", 9},
    {"CARATARBEK", 10},
    {"CARACALAVERA", 11},
};
constexpr int32_t CARA_DESCONOCIDA = 12;

}  // namespace

void SecuenciaCara::VaciaCaches()
{
    cacheNormal.clear();
    cacheOtras.clear();
}

int32_t Secuencias3d::GetIdCara(const char* texto)
{
    if (texto == nullptr) return CARA_DESCONOCIDA;
    for (const FilaCara& f : kTablaCaras)
        if (std::strcmp(f.id, texto) == 0) return f.cara;
    return CARA_DESCONOCIDA;
}

const char* Secuencias3d::GetNombreCara(int32_t fila)
{
    return fila >= 0 && fila < int32_t(std::size(kTablaCaras)) ? kTablaCaras[fila].id : nullptr;
}

void Secuencias3d::Vacia()
{
    entradas.clear();
    ultimaSinCache.reset();
}

void Secuencias3d::Libera()
{
    Vacia();
    aspectos.clear();
    cargado = false;
    aspectosAplicados = false;
}

int32_t Secuencias3d::Lee(bool mantieneAspectos)
{
    caras3D = g_Configuracion != nullptr && g_Configuracion->caras3D;
    frameadoAdaptativo = caras3D && g_Configuracion->frameadoAdaptativo;
    cargado = true;
    FicheroDatos* fichero = g_GestorFicherosDatos != nullptr ? g_GestorFicherosDatos->Carga(FICHERO, nullptr) : nullptr;
    const NodoDatos* raiz = fichero != nullptr ? fichero->GetRaiz() : nullptr;
    if (raiz == nullptr) {
        if (fichero != nullptr) g_GestorFicherosDatos->LiberaFichero(fichero);
        return 1;
    }
    LeeDeRaiz(raiz, mantieneAspectos);
    g_GestorFicherosDatos->LiberaFichero(fichero);
    return 0;
}

void Secuencias3d::LeeDeRaiz(const NodoDatos* raiz, bool mantieneAspectos)
{
    caras3D = g_Configuracion != nullptr && g_Configuracion->caras3D;
    frameadoAdaptativo = caras3D && g_Configuracion->frameadoAdaptativo;
    cargado = true;
    if (raiz == nullptr) return;
    const NodoDatos* lista = raiz->GetHijo("SECUENCIAS");
    const int32_t n = lista != nullptr ? lista->GetNumHijos() : 0;
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* e = lista->GetHijoIndice(i);
        if (e == nullptr) continue;
        auto entrada = std::make_unique<EntradaSecuencias>();
        entrada->registros.reserve(8);
        char id[260], grl[260], abi[260];
        e->GetCadena("ID", id, sizeof id, "");
        e->GetCadena("GRL", grl, sizeof grl, "");
        e->GetCadena("ABI", abi, sizeof abi, "");
        int32_t desplazamiento[2] = {0, 0};
        e->GetParEnteros("DESPLAZAMIENTO", desplazamiento, 0, 0);
        entrada->desplazamientoX = desplazamiento[0];
        entrada->desplazamientoY = desplazamiento[1];
        SecuenciaCara base;
        base.idCara = GetIdCara(id);
        base.imagenFija = librerias != nullptr && grl[0] != '\0' ? librerias->BuscaImagen(grl) : nullptr;
        if (caras3D) {
            const std::string ruta = std::string(CARPETA_ABI) + abi + ".ABI";
            std::vector<int32_t> fotogramas;
            // A 3D file that cannot be loaded, or whose name would leave the data folder, gives an
            // entry without records.
            static FabricaCaras3dJuego cabezas;
            FabricaCaras3d* f = fabrica != nullptr ? fabrica : &cabezas;
            if (abi[0] != '\0' && IsRutaDatosSegura(ruta.c_str()) && f->LeeAnimaciones(ruta.c_str(), fotogramas) &&
                !fotogramas.empty())
                entrada->cara = f->CreaCara(ruta.c_str());
            if (entrada->cara)
                for (size_t a = 0; a < fotogramas.size(); ++a) {
                    SecuenciaCara r;
                    r.idCara = base.idCara;
                    r.animacion = int32_t(a);
                    r.cara = entrada->cara.get();
                    r.imagenFija = base.imagenFija;
                    r.numFrames = fotogramas[a];
                    entrada->registros.push_back(std::move(r));
                }
        } else {
            entrada->registros.push_back(std::move(base));
        }
        entradas.push_back(std::move(entrada));
        if (mantieneAspectos) aspectos.push_back(0);
    }
}

const EntradaSecuencias* Secuencias3d::PrimeraDeCara(int32_t idCara) const
{
    for (const auto& e : entradas)
        if (!e->registros.empty() && e->registros[0].idCara == idCara) return e.get();
    return nullptr;
}

GEImagen* Secuencias3d::GetImagen(EstadoCara& estado, OrigenMezclaCara* origen, float velocidad)
{
    if (!cargado) return nullptr;
    if (frameadoAdaptativo && (estado.contador & 1) != 0) {
        ++estado.contador;
        return nullptr;
    }
    SecuenciaCara* registro = nullptr;
    EntradaSecuencias* entrada = nullptr;
    for (const auto& e : entradas) {
        if (e->registros.empty() || e->registros[0].idCara != estado.idCara) continue;
        if (!caras3D) {
            registro = &e->registros[0];
        } else if (estado.animacion >= 0 && estado.animacion < int32_t(e->registros.size())) {
            registro = &e->registros[size_t(estado.animacion)];
        } else {
            continue;
        }
        entrada = e.get();
        break;
    }
    if (registro == nullptr) return nullptr;
    GEImagen* imagen = nullptr;
    if (!caras3D) {
        imagen = registro->imagenFija;
    } else {
        if (!aspectosAplicados) {
            aspectosAplicados = true;
            AplicaAspectos();
        }
        CaraAnimada3d* cara = entrada->cara.get();
        const int32_t fotograma = frameadoAdaptativo ? estado.contador / 2 : estado.contador;
        if (velocidad == 1.0f && estado.mezcla != 0 && origen != nullptr && origen->idCara == estado.idCara &&
            origen->animacion != estado.animacion) {
            if (--estado.mezcla == 0) {
                cara->SetAnimacion(estado.animacion);
                cara->Avanza(fotograma);
            } else {
                const int32_t framesOrigen = GetNumFrames(origen->idCara, origen->animacion);
                if (++origen->contador >= framesOrigen - 2) origen->contador = 0;
                cara->Mezcla(origen->animacion, origen->contador, estado.animacion, fotograma,
                             0.2f * float(estado.mezcla));
            }
            ultimaSinCache = cara->Pinta(velocidad);
            imagen = ultimaSinCache.get();
        } else {
            auto& cache = velocidad == 1.0f ? registro->cacheNormal : registro->cacheOtras;
            if (fotograma >= 0 && size_t(fotograma) < cache.size()) {
                imagen = cache[size_t(fotograma)].get();
            } else {
                cara->SetAnimacion(estado.animacion);
                cara->Avanza(fotograma);
                std::unique_ptr<GEImagen> dibujada = cara->Pinta(velocidad);
                imagen = dibujada.get();
                if (dibujada && cache.size() == size_t(fotograma) && registro->animacion == estado.animacion)
                    cache.push_back(std::move(dibujada));
                else
                    ultimaSinCache = std::move(dibujada);
            }
        }
    }
    if (estado.contador + 1 >= registro->numFrames)
        estado.contador = 0;
    else
        ++estado.contador;
    return imagen;
}

int32_t Secuencias3d::GetNumFrames(int32_t idCara, int32_t animacion) const
{
    const EntradaSecuencias* e = PrimeraDeCara(idCara);
    if (e == nullptr || animacion < 0 || animacion >= int32_t(e->registros.size())) return -1;
    return e->registros[size_t(animacion)].numFrames;
}

int32_t Secuencias3d::BuscaPorNombre(int32_t idCara, const char* nombre) const
{
    const EntradaSecuencias* e = PrimeraDeCara(idCara);
    if (e == nullptr) return -1;
    return e->cara ? e->cara->BuscaAnimacion(nombre) : 0;
}

bool Secuencias3d::SetAspecto(int32_t idCara, int32_t aspecto)
{
    if (!cargado) return true;
    for (size_t i = 0; i < entradas.size(); ++i) {
        EntradaSecuencias& e = *entradas[i];
        if (e.registros.empty() || e.registros[0].idCara != idCara) continue;
        if (e.aspecto != aspecto) {
            e.aspecto = aspecto;
            for (auto& otra : entradas)
                for (SecuenciaCara& r : otra->registros)
                    if (r.idCara == idCara) r.VaciaCaches();
        }
        if (e.cara) e.cara->SetAspecto(aspecto);
        if (i < aspectos.size()) aspectos[i] = aspecto;
        break;
    }
    return true;
}

void Secuencias3d::AplicaAspectos()
{
    for (size_t i = 0; i < entradas.size(); ++i) {
        const EntradaSecuencias& e = *entradas[i];
        if (e.registros.empty()) continue;
        SetAspecto(e.registros[0].idCara, i < aspectos.size() ? aspectos[i] : 0);
    }
}

int32_t Secuencias3d::GetDesplazamientoX(int32_t idCara) const
{
    const EntradaSecuencias* e = caras3D ? PrimeraDeCara(idCara) : nullptr;
    return e != nullptr ? e->desplazamientoX : 0;
}

int32_t Secuencias3d::GetDesplazamientoY(int32_t idCara) const
{
    const EntradaSecuencias* e = caras3D ? PrimeraDeCara(idCara) : nullptr;
    return e != nullptr ? e->desplazamientoY : 0;
}
