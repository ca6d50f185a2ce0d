// The reading steps of a scenario entry, in the order the entry is read.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "base/CompararTextos.h"
#include "data/Configuracion.h"
#include "data/NodoDatos.h"
#include "data/NombreDatos.h"

namespace {

// Three integers of a list; false when the key is missing.
bool Lee3Enteros(const NodoDatos& n, const char* tag, int32_t v[3])
{
    const NodoDatos* h = n.GetHijo(tag);
    if (h == nullptr) return false;
    for (int32_t i = 0; i < 3; ++i) {
        const NodoDatos* c = h->GetHijoIndice(i);
        v[i] = c != nullptr ? c->ValorInt() : 0;
    }
    return true;
}

Vector3D LeeVector(const NodoDatos& n, const char* tag, Vector3D defecto)
{
    float f[3];
    n.GetVector3(tag, f, defecto.x, defecto.y, defecto.z);
    return {f[0], f[1], f[2]};
}

Vector3D ComoVector(const NodoDatos* n)
{
    float f[3] = {0.0f, 0.0f, 0.0f};
    if (n != nullptr) n->ComoVector3(f);
    return {f[0], f[1], f[2]};
}

std::string Texto(const NodoDatos& n, const char* tag, int32_t maximo)
{
    std::string buffer(size_t(maximo) + 1, '\0');
    n.GetCadena(tag, buffer.data(), maximo + 1, "");
    buffer.resize(std::strlen(buffer.c_str()));
    return buffer;
}

// A non-empty name from data, stored after the data folder; false when it would leave the folder.
bool ConCarpeta(const std::string& carpeta, const std::string& nombre, std::string& destino)
{
    if (nombre.empty()) return true;
    if (!IsNombreDatosSeguro(nombre.c_str())) return false;
    destino = carpeta + nombre;
    return true;
}

// A value node that is a finite number: a text read whole as one, or a binary number (which
// answers an empty text).
bool IsNumeroFinito(const NodoDatos& n, float& valor)
{
    const char* texto = n.ValorTexto();
    if (n.GetNumHijos() != 0 || texto == nullptr) return false;  // a list or a block
    if (*texto != '\0') {
        char* fin = nullptr;
        const float f = std::strtof(texto, &fin);
        if (fin == texto || *fin != '\0') return false;
        valor = f;
    } else {
        valor = n.ValorFloat();
    }
    return std::isfinite(valor);
}

}  // namespace

const char* PuntoCamara::Lee(const NodoDatos& valor)
{
    *this = PuntoCamara{};
    if (valor.GetNumHijos() != 3) return "it must be a list of three numbers ( x y z )";
    float p[3];
    for (int32_t i = 0; i < 3; ++i) {
        const NodoDatos* c = valor.GetHijoIndice(i);
        if (c == nullptr || !IsNumeroFinito(*c, p[i])) return "a coordinate is not a finite number";
    }
    tipo = FIJO;
    posicion = {p[0], p[1], p[2]};
    return nullptr;
}

void Escenario::LeeSencillos(const NodoDatos& e, const NodoDatos& esp)
{
    zoomBase = e.GetFloat("ZOOM_BASE", 1.0f);
    char tag[] = "ALTURA_VISION_DUMMYS_0";
    for (int32_t i = 0; i < 4; ++i) {
        tag[sizeof tag - 2] = char('0' + i);
        alturasVisionDummys[i] = e.GetFloat(tag, 5000.0f + 1000.0f * float(i));
    }
    const bool nocturno = esp.GetBool("NOCTURNO", false);
    const bool sepia = e.GetBool("VIRADO_SEPIA", false);
    const bool colorize = e.GetBool("COLORIZE", false);
    frio = e.GetBool("FRIO", false);
    nevando = e.GetBool("NEVANDO", false);
    lloviendo = e.GetBool("LLOVIENDO", false);
    deformableAgua = e.GetBool("DEFORMABLE_AGUA", false);
    prismaticos = e.GetBool("SEPUEDEMIRARCONPRISMATICOS", false);
    paredesSolidasFinalMundo = e.GetBool("PAREDESSOLIDAS_FINALMUNDO", false);
    paredesSolidasGolpeables = e.GetBool("PAREDESSOLIDAS_GOLPEABLES", false);
    filtroEnAgua = e.GetBool("APLICAR_CURVA_AMBIENTE_AGUA", true);
    meteorologiaEnBriefing = e.GetBool("METEOROLOGIA_EN_BRIEFING", false);
    primerTickLluvia = e.GetInt("PRIMER_TICK_LLUVIA", -1);
    const std::string padreNombre = Texto(e, "ESCENARIO_PADRE_VISUALIZABLE", 31);
    padre = padreNombre.empty() || lista == nullptr ? -1 : lista->BuscaIndice(padreNombre.c_str());

    const int32_t modoMundo = lista != nullptr ? lista->modoLuz : 0;
    modoLuz = LUZ_NORMAL;
    if (nocturno && modoMundo == LUZ_NOCHE)
        modoLuz = LUZ_NOCHE;
    else if (sepia && modoMundo == LUZ_SEPIA)
        modoLuz = LUZ_SEPIA;
    else if (colorize && modoMundo == LUZ_COLORIZE)
        modoLuz = LUZ_COLORIZE;

    int32_t falta = 0;
    const float z = e.GetFloatFlag("ZSUPERFICIE", &falta, 0.0f);
    if (!falta) {
        zSuperficie = z;
        modoSuperficie = SUPERFICIE_CONSTANTE;
    } else if (e.GetHijo("ZSUPERFICIESOBRESECTOR") != nullptr) {
        zSuperficie = e.GetFloat("ZSUPERFICIESOBRESECTOR", 0.0f);
        modoSuperficie = SUPERFICIE_SOBRE_SECTOR;
    } else {
        const GeometriaEscenario* g = GetGeometria();
        zSuperficie = g != nullptr ? g->maxZ : 0.0f;
        modoSuperficie = SUPERFICIE_CONSTANTE;
    }
}

int32_t Escenario::LeeTipoYFicheros(const NodoDatos& e, const NodoDatos& esp)
{
    const std::string t = Texto(e, "TIPO", 255);
    if (IgualesSinMayusculas(t.c_str(), "2D")) {
        tipo = TIPO_2D;
    } else if (IgualesSinMayusculas(t.c_str(), "3D")) {
        tipo = TIPO_3D;
        flagsCamara |= CAMARA_SUBJETIVA;
        if (e.GetBool("NO_MIRAR_CON_CAMARA_SUBJETIVA", false)) flagsCamara &= ~CAMARA_SUBJETIVA;
    } else {
        return 1;
    }
    const bool nocturno = esp.GetBool("NOCTURNO", false);
    std::string imagen = nocturno ? Texto(e, "FICHERO_NOCHE", 259) : std::string();
    if (imagen.empty()) imagen = Texto(e, "FICHERO", 259);
    std::string agua;
    if (nocturno) {
        agua = Texto(e, "AGUA_NOCHE", 259);
        paletaNocheAgua = Texto(e, "PALETA_NOCHE_AGUA", 259);
    }
    if (agua.empty()) agua = Texto(e, "AGUA", 259);
    int32_t error = 0;
    if (!ConCarpeta(carpeta, agua, ficheroAgua)) error = 1;
    if (!ConCarpeta(carpeta, Texto(esp, "SUPERBITMAPS", 259), superBitmaps)) error = 1;
    if (!paletaNocheAgua.empty() && !IsNombreDatosSeguro(paletaNocheAgua.c_str())) error = 1;
    if (!imagen.empty() && !IsNombreDatosSeguro(imagen.c_str())) error = 1;
    posGiro = LeeVector(e, "POSGIRO", {FLT_MAX, FLT_MAX, FLT_MAX});
    posicionDefecto = LeeVector(e, "XYZDEFECTO", {});
    camaraDefecto = e.GetInt("CAMARADEFECTO", 1);
    sonidoPasosAmplio = e.GetBool("SONIDOPASOSAMPLIO", false);
    ficheroImagen = imagen;
    return error;
}

void Escenario::LeeColores(const NodoDatos& e, const NodoDatos& esp)
{
    int32_t c[3];
    if (Lee3Enteros(e, "COLOR_FONDO", c)) colorFondo = ColorRGB565(c[0], c[1], c[2]);
    const char* const enemigo[3] = {"COLORVISTAALEMANCERCA", "COLORVISTAALEMANLEJOS", "COLORVISTAALEMANRANGOFOCO"};
    const char* const aliado[3] = {"COLORVISTAALIADOCERCA", "COLORVISTAALIADOLEJOS", "COLORVISTAALIADORANGOFOCO"};
    for (int32_t i = 0; i < 3; ++i) {
        if (Lee3Enteros(esp, enemigo[i], c)) {
            coloresEnemigo[i] = ColorRGB565(c[0], c[1], c[2]);
            coloresEnemigoDados[i] = 1;
        }
        if (Lee3Enteros(esp, aliado[i], c)) {
            coloresAliado[i] = ColorRGB565(c[0], c[1], c[2]);
            coloresAliadoDados[i] = 1;
        }
    }
    const std::string limite = Texto(e, "LIMITE3D", 255);
    if (IgualesSinMayusculas(limite.c_str(), "CASA"))
        limiteCasa = 1;
    else if (IgualesSinMayusculas(limite.c_str(), "NINGUNO"))
        limiteCasa = 0;
}

int32_t Escenario::LeeZonas(const NodoDatos& e)
{
    GeometriaEscenario* g = GetGeometria();
    auto zonaDe = [g](const std::string& n) { return g != nullptr ? g->BuscaIndiceZona(n.c_str()) : -1; };
    if (const NodoDatos* zb = e.GetHijo("ZONASBUCEO")) {
        for (int32_t j = 0; j < zb->GetNumHijos(); ++j) {
            const NodoDatos* z = zb->GetHijoIndice(j);
            if (z == nullptr) continue;
            ZonaBuceo b;
            b.zona = zonaDe(Texto(*z, "ZONA", 255));
            b.escenario = indice;
            b.destino = lista->BuscaIndice(Texto(*z, "DESTINO", 255).c_str());
            zonasBuceo.push_back(b);
        }
    }
    int32_t error = 0;
    if (const NodoDatos* za = e.GetHijo("ZONAS_SOMBRA_ALTERNATIVA"); za != nullptr && za->GetNumHijos() <= 2) {
        numZonasSombraAlternativa = za->GetNumHijos();
        for (int32_t j = 0; j < numZonasSombraAlternativa && !error; ++j) {
            char n[256] = {};
            if (const NodoDatos* h = za->GetHijoIndice(j)) h->ValorCadena(n, sizeof n);
            const int32_t z = zonaDe(n);
            if (z < 0)
                error = 1;
            else
                zonasSombraAlternativa[j] = z;
        }
    }
    if (const NodoDatos* zc = e.GetHijo("ZONAS_CAMARA_AUTOMATICA")) {
        for (int32_t j = 0; j < zc->GetNumHijos(); ++j) {
            const NodoDatos* z = zc->GetHijoIndice(j);
            ZonaCamaraAutomatica c;
            c.escenario = indice;
            if (z != nullptr && z->GetHijo("ZONA") != nullptr && (c.zona = zonaDe(Texto(*z, "ZONA", 63))) >= 0) {
                std::string t = Texto(*z, "TIPO", 15);
                c.travelling = IgualesSinMayusculas(t.c_str(), "TRAVELLING") ? 1 : 0;
                c.giro = z->GetFloat("GIRO", 0.0f);
                c.inclinacion = z->GetFloat("INC", 40.0f);
                c.zoom = z->GetFloat("ZOOM", 1.0f);
                if (!c.travelling) c.posicion = LeeVector(*z, "POS", {});
            }
            zonasCamara.push_back(c);
        }
    }
    return error;
}

void Escenario::LeeCamaras(const NodoDatos& e)
{
    const float inclinacion = e.GetFloat("INCLINACION", 40.0f);
    if (const NodoDatos* c = e.GetHijo("CAMARAS")) {
        for (int32_t j = 0; j < c->GetNumHijos(); ++j)
            camaras.push_back({c->GetHijoIndice(j)->ValorFloat(), inclinacion});
    }
    if (const NodoDatos* c = e.GetHijo("CAMARASINC"); c != nullptr && c->GetNumHijos() > 0) {
        camaras.clear();
        for (int32_t j = 0; j < c->GetNumHijos(); ++j) {
            float par[2] = {0.0f, 0.0f};
            c->GetHijoIndice(j)->ComoPunto(par);
            camaras.push_back({par[0], par[1]});
        }
    }
}

int32_t Escenario::LeeAguaYContornos(const NodoDatos& e)
{
    int32_t error = 0;
    if (const NodoDatos* s = e.GetHijo("SPEEDAGUA")) {
        for (int32_t j = 0; j < s->GetNumHijos(); ++j) {
            const NodoDatos& n = *s->GetHijoIndice(j);
            VelocidadAgua v;
            if (!error) {
                if (n.GetHijo("MALLA") == nullptr) {
                    v.malla = "Desconocido";
                    error = 1;
                } else {
                    v.malla = Texto(n, "MALLA", 259);
                }
                if (n.GetHijo("VISTA") == nullptr)
                    error = 1;
                else
                    v.vista = n.GetInt("VISTA", 0);
            }
            n.GetPunto("SPEED", v.velocidad, 0.0f, 0.0f);
            velocidadesAgua.push_back(std::move(v));
        }
    }
    if (const NodoDatos* c = e.GetHijo("CONTORNOS")) {
        for (int32_t j = 0; j < c->GetNumHijos(); ++j) {
            const NodoDatos& n = *c->GetHijoIndice(j);
            ContornoVista cv;
            if (!error) {
                if (n.GetHijo("VISTA") == nullptr)
                    error = 1;
                else
                    cv.vista = n.GetInt("VISTA", 0);
            }
            if (const NodoDatos* poly = n.GetHijo("POLY")) {
                for (int32_t k = 0; k < poly->GetNumHijos(); ++k) {
                    float p[2] = {0.0f, 0.0f};
                    poly->GetHijoIndice(k)->ComoPunto(p);
                    cv.puntos.push_back({p[0], p[1]});
                }
            }
            contornos.push_back(std::move(cv));
        }
    }
    return error;
}

void Escenario::LeeAdicionalesYDestinos(const NodoDatos& e)
{
    if (const NodoDatos* a = e.GetHijo("ADICIONALES")) {
        for (int32_t j = 0; j < a->GetNumHijos(); ++j)
            if (const NodoDatos* h = a->GetHijoIndice(j)) LeeAdicional(*h, int32_t(adicionales.size()), *lista);
    }
    if (const NodoDatos* ids = e.GetHijo("IDS_CAMBIOS_YUV_NO_AFECTAN_AGUA")) {
        for (int32_t j = 0; j < ids->GetNumHijos(); ++j)
            sustitucionesNeutrasAgua.push_back(ids->GetHijoIndice(j)->ValorInt());
    }
    const std::string buceo = Texto(e, "DESTINOBUCEO", 259);
    if (!buceo.empty()) destinoBuceo = lista->BuscaIndice(buceo.c_str());
    const std::string salida = Texto(e, "DESTINOSALIDABUCEO", 259);
    if (!salida.empty()) destinoSalidaBuceo = lista->BuscaIndice(salida.c_str());
}

void Escenario::LeeSombrasYRios(const NodoDatos& e, const NodoDatos& esp)
{
    if (const NodoDatos* b = e.GetHijo("COLORBUBBLES")) {
        for (int32_t i = 0; i < 6; ++i) {
            const NodoDatos* c = b->GetHijoIndice(i);
            coloresBurbujas[i] = uint8_t(c != nullptr ? c->ValorInt() : 0);
        }
    }
    int32_t c[3];
    if (Lee3Enteros(e, "COLORSOMBRA", c))
        for (int32_t i = 0; i < 3; ++i) colorSombra[i] = uint8_t(c[i]);
    anguloSombra = e.GetFloat("ANGULOSOMBRA", 160.0f);
    elongSombra = esp.GetFloat("ELONGSOMBRA", 0.5f);
    if (Lee3Enteros(e, "COLORSOMBRAALTERNATIVO", c))
        for (int32_t i = 0; i < 3; ++i) colorSombraAlternativo[i] = uint8_t(c[i]);
    if (const NodoDatos* r = e.GetHijo("ESCENARIOS_RESONANTES")) {
        for (int32_t j = 0; j < r->GetNumHijos(); ++j) {
            char n[256] = {};
            r->GetHijoIndice(j)->ValorCadena(n, sizeof n);
            resonantes.push_back({-1, n});
        }
    }
    std::string m = Texto(e, "MUSICA", 31);
    std::memcpy(musica, m.c_str(), m.size() + 1);
    if (const NodoDatos* rl = e.GetHijo("RIVER_LINES")) {
        for (int32_t j = 0; j < rl->GetNumHijos(); ++j) {
            const NodoDatos* puntos = rl->GetHijoIndice(j)->GetHijo("POINTS");
            if (puntos == nullptr) continue;  // a line without points is left out
            LineaRio linea;
            for (int32_t k = 0; k < puntos->GetNumHijos(); ++k)
                linea.puntos.push_back(ComoVector(puntos->GetHijoIndice(k)));
            lineasRio.push_back(std::move(linea));
        }
    }
    LeeCorrientes(e);
}

void Escenario::LeePuntosInteresantes(const NodoDatos& e)
{
    const NodoDatos* p = e.GetHijo("PUNTOS_INTERESANTES");
    if (p == nullptr) return;
    for (int32_t j = 0; j < p->GetNumHijos(); ++j) {
        const NodoDatos& n = *p->GetHijoIndice(j);
        const int32_t esc = lista->BuscaIndice(Texto(n, "ESC", 31).c_str());
        ListaGeometriasEscenario* gs = lista->GetGeometrias();
        GeometriaEscenario* g = gs != nullptr && esc >= 0 ? gs->GetGeometria(esc) : nullptr;
        const Vector3D xyz = LeeVector(n, "XYZ", {});
        PoligonoMapa* poligono = g != nullptr ? g->GetPoligonoBajoPunto(xyz.x, xyz.y, xyz.z) : nullptr;
        if (poligono != nullptr) puntosInteresantes.push_back({xyz, poligono});
    }
}

int32_t Escenario::LeeBloques(const NodoDatos& e)
{
    if (tipo != TIPO_3D) return 0;
    if (const NodoDatos* c = e.GetHijo("CONTROLADOR_LIMITES_3D")) {
        if (LeeControladorLimites(*c) != 0) return 1;
    } else {
        controladorLimites = ControladorLimites3D::Estandar();
    }
    const char* const claves[2] = {"DESACTIVA_BLOQUES", "BLOQUES_SIN_ZBUFFER"};
    for (int32_t k = 0; k < 2; ++k) {
        const NodoDatos* l = e.GetHijo(claves[k]);
        for (int32_t j = 0; l != nullptr && j < l->GetNumHijos(); ++j) {
            char n[32] = {};
            l->GetHijoIndice(j)->ValorCadena(n, sizeof n);
            if (k == 0)
                DesactivaBloque(n);
            else
                QuitaZBufferBloque(n);
        }
    }
    return 0;
}

void Escenario::LeeLineasRoce(const NodoDatos& e)
{
    const NodoDatos* l = e.GetHijo("LINEAS_DE_ROCE");
    if (l == nullptr) return;
    GeometriaEscenario* g = GetGeometria();
    for (int32_t j = 0; j < l->GetNumHijos(); ++j) {
        const NodoDatos& n = *l->GetHijoIndice(j);
        auto linea = std::make_unique<LineaRoce>();
        linea->pos0 = LeeVector(n, "POS0", {});
        linea->pos1 = LeeVector(n, "POS1", {});
        linea->Precalcula(indice, LineaRoce::GetGiroDeTexto(Texto(n, "GIRO_PERMITIDO", 19).c_str()));
        if (g != nullptr) g->rejilla.AnadeLinea(linea.get(), linea->a, linea->b);
        lineasRoce.push_back(std::move(linea));
    }
}

void Escenario::LeeDestrozos(const NodoDatos& esp)
{
    const NodoDatos* d = esp.GetHijo("DESTROZOS_INICIALES");
    for (int32_t j = 0; d != nullptr && j < d->GetNumHijos(); ++j) {
        char n[256] = {};
        d->GetHijoIndice(j)->ValorCadena(n, sizeof n);
        CambiaGrafico(GetIndiceGrafico(n), true);
    }
}
