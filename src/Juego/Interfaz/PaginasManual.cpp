#include "Juego/Interfaz/PaginasManual.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <cctype>
#include <cstring>

#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficie.h"
#include "Juego/Interfaz/VentanasJuego.h"
#include "data/NombreDatos.h"
#include "platform/Plataforma.h"

namespace {

constexpr uint32_t kModoSolido = 1;
constexpr int32_t kOpacidadPlena = 32;
// The bound of every field of a page file's line.
constexpr size_t kMaxCampo = 128;
constexpr int32_t kMaxLineaTexto = 1 << 20;

// The fields of a line separated by blanks, each of at most `kMaxCampo` - 1 characters; a longer
// field is kept as missing (empty), so that it is never cut into another name.
std::vector<std::string> Campos(const std::string& linea, size_t maximo)
{
    std::vector<std::string> campos;
    size_t i = 0;
    while (campos.size() < maximo) {
        while (i < linea.size() && std::isspace(static_cast<unsigned char>(linea[i]))) ++i;
        if (i >= linea.size()) break;
        const size_t inicio = i;
        while (i < linea.size() && !std::isspace(static_cast<unsigned char>(linea[i]))) ++i;
        campos.push_back(i - inicio < kMaxCampo ? linea.substr(inicio, i - inicio) : std::string());
    }
    return campos;
}

// An integer field as "%d" reads it: leading digits with a sign; zero when missing or not a number.
int32_t Entero(const std::vector<std::string>& campos, size_t i)
{
    if (i >= campos.size()) return 0;
    char* fin = nullptr;
    const long v = std::strtol(campos[i].c_str(), &fin, 10);
    if (fin == campos[i].c_str()) return 0;
    return int32_t(std::clamp<long>(v, INT32_MIN, INT32_MAX));
}

std::string Texto(const std::vector<std::string>& campos, size_t i) { return i < campos.size() ? campos[i] : ""; }

std::string Enlace(const std::string& campo) { return campo == "----" ? std::string() : campo; }

bool Empieza(const std::string& linea, const char* palabra)
{
    return linea.compare(0, std::strlen(palabra), palabra) == 0;
}

// The lines of a text, each without its end-of-line characters and at most the file's line length.
class LectorLineas {
public:
    LectorLineas(const char* datos, size_t longitud) : datos(datos), longitud(longitud) {}
    bool Siguiente(std::string& linea)
    {
        if (pos >= longitud) return false;
        size_t fin = pos;
        while (fin < longitud && datos[fin] != '\n') ++fin;
        size_t corte = std::min(fin, pos + size_t(VentanasJuego::MAX_LINEA_FICHERO - 1));
        linea.assign(datos + pos, corte - pos);
        while (!linea.empty() && (linea.back() == '\r' || linea.back() == '\0')) linea.pop_back();
        // A NUL ends the text of a line, as for a C string.
        if (const size_t nul = linea.find('\0'); nul != std::string::npos) linea.resize(nul);
        pos = fin < longitud ? fin + 1 : fin;
        return true;
    }

private:
    const char* datos;
    size_t longitud;
    size_t pos = 0;
};

}  // namespace

// ---- Elements ----------------------------------------------------------------------------------

void ElementoGrafico::Carga(VentanasJuego& libro)
{
    imagen = nullptr;
    GEConjuntoLibrerias* paginas = libro.GetLibreriasPaginas();
    if (!libreria.empty() && paginas) {
        if (IsNombreDatosSeguro(libreria.c_str())) {
            char ruta[kMaxCampo + 32];
            std::snprintf(ruta, sizeof ruta, "%s%s", VentanasJuego::CARPETA, libreria.c_str());
            if (GELibreriaGrafica* l = paginas->AnadeLibreria(ruta)) l->CalculaPaletas(g_FormatoRGB565);
        } else {
            std::fprintf(stderr, "Book: the page library \"%s\" of the picture \"%s\" is refused\n", libreria.c_str(),
                         imagenNombre.c_str());
        }
    }
    if (paginas) imagen = paginas->BuscaImagen(imagenNombre.c_str());
    if (!imagen && libro.GetLibrerias()) imagen = libro.GetLibrerias()->BuscaImagen(imagenNombre.c_str());
}

int32_t ElementoGrafico::Pinta(GELienzo& lienzo, VentanasJuego& libro, int32_t)
{
    if (!imagen) return 0;
    int32_t px = VentanasJuego::ORIGEN_X + x, py = VentanasJuego::ORIGEN_Y + y;
    if (anclado) {
        if (linea < 0 || linea >= libro.GetNumLineas()) return 0;
        const LineaIndice& l = libro.GetLineas()[linea];
        px = VentanasJuego::ORIGEN_X + l.x + 3;
        py = VentanasJuego::ORIGEN_Y + l.y - 30;
    }
    lienzo.PintaImagen(px, py, imagen, 0, nullptr, kModoSolido, kOpacidadPlena);
    return 0;
}

int32_t ElementoTexto::Pinta(GELienzo& lienzo, VentanasJuego& libro, int32_t siguiente)
{
    linea = std::max(linea, siguiente);
    const int32_t resaltada = libro.GetLineaResaltada();
    bool resaltado = false;
    if (!enlace.empty() && resaltada >= linea)
        resaltado = resaltada < linea + libro.MideTexto(texto.c_str(), sangria, linea);
    return libro.PintaTexto(&lienzo, texto.c_str(), linea, centrado != 0, sangria, resaltado, linea);
}

const char* ElementoTexto::GetEnlace(VentanasJuego& libro, int32_t l)
{
    if (enlace.empty() || l < linea || l >= linea + libro.MideTexto(texto.c_str(), sangria, linea)) return nullptr;
    return enlace.c_str();
}

std::unique_ptr<ElementoTexto> ElementoTexto::CopiaResto(const std::string& resto) const
{
    auto copia = std::make_unique<ElementoTexto>();
    copia->enlace = enlace;
    copia->texto = resto;
    copia->centrado = centrado;
    copia->sangria = sangria;
    return copia;
}

const char* ElementoObjetivo::GetEnlace(VentanasJuego& libro, int32_t l)
{
    if (enlace.empty() || l < linea || l >= linea + libro.MideTexto(texto.c_str(), sangria, linea)) return nullptr;
    libro.SeleccionaObjetivo(*this);
    return VentanasJuego::LIBRETA;
}

std::unique_ptr<ElementoTexto> ElementoObjetivo::CopiaResto(const std::string& resto) const
{
    auto copia = std::make_unique<ElementoObjetivo>();
    copia->enlace = VentanasJuego::LIBRETA;
    copia->texto = resto;
    copia->sangria = sangria;
    copia->principal = principal;
    copia->secundario = secundario;
    std::copy(posMapa, posMapa + 3, copia->posMapa);
    copia->destino = destino;
    return copia;
}

// ---- Pages -------------------------------------------------------------------------------------

void PaginaManual::Activa(VentanasJuego& libro)
{
    if (tipo == OBJETIVOS) {
        libro.CargaObjetivos(*this);
        return;
    }
    if (tipo == LIBRETA) {
        libro.ActivaLibreta(*this);
        return;
    }
    for (auto& e : elementos) e->Carga(libro);
}

void PaginaManual::Desactiva(VentanasJuego&)
{
    for (auto& e : elementos) e->Descarga();
    // The objectives and the notebook are made again on their next showing.
    if (tipo != TEXTO) elementos.clear();
}

void PaginaManual::ProcesaTecla(VentanasJuego& libro, int32_t tecla, int32_t modificadores)
{
    if ((modificadores & MOD_ALT) == 0 || (tecla != plataforma::vk::LEFT && tecla != plataforma::vk::RIGHT)) return;
    if (tipo == OBJETIVOS) return;
    const bool izquierda = tecla == plataforma::vk::LEFT;
    if (tipo == LIBRETA) {
        vista = izquierda ? (vista + 1) % 4 : (vista == 0 ? 3 : vista - 1);
        angulo = 90 * vista;
        if (libro.GetPaginaExplicativa()[0] == '\0') {
            libro.ConstruyeMapaLibreta(*this, vista, angulo);
            libro.SetVistaExterior(vista);
        }
        return;
    }
    const int32_t v = libro.GetVistaExterior();
    libro.SetVistaExterior(izquierda ? (v + 1) % 4 : (v == 0 ? 3 : v - 1));
}

// ---- Page files --------------------------------------------------------------------------------

std::string TextoFormateado(VentanasJuego& libro, const std::vector<std::string>& lineas)
{
    std::string salida, comando;
    bool comillas = false;
    auto ejecuta = [&] {
        const std::vector<std::string> campos = Campos(comando, 2);
        comando.clear();
        if (campos.size() < 2 || campos[0] != "#key") return;
        EntornoVentanasJuego* entorno = libro.GetEntorno();
        const int32_t c = entorno ? entorno->BuscaComando(campos[1].c_str()) : 255;
        if (c == 255) {
            salida += campos[1];
            return;
        }
        char teclas[128] = {};
        entorno->GetTextoComando(c, teclas, int32_t(sizeof teclas));
        teclas[sizeof teclas - 1] = '\0';
        salida += teclas[0] ? teclas : "-";
    };
    for (size_t n = 0; n < lineas.size(); ++n) {
        const std::string& linea = lineas[n];
        // A quoted string going on over the line break takes one space for it.
        if (n > 0 && comillas && (linea.empty() || linea[0] != '"')) salida += ' ';
        for (char ch : linea) {
            if (ch == '"') {
                if (comillas) {
                    salida += ' ';
                } else {
                    ejecuta();
                }
                comillas = !comillas;
            } else if (comillas) {
                salida += ch;
            } else {
                comando += ch;
            }
        }
        if (!comillas) comando += ' ';
    }
    if (!salida.empty()) salida.pop_back();
    return salida;
}

void LeePaginasManual(VentanasJuego& libro, const char* datos, size_t longitud)
{
    if (datos == nullptr) return;
    LectorLineas lector(datos, longitud);
    std::string linea;
    for (;;) {
        // The page's name: the first line that is not empty, whole.
        bool hay = false;
        while ((hay = lector.Siguiente(linea)) && linea.empty()) {}
        if (!hay) return;
        auto pagina = std::make_unique<PaginaManual>(linea, PaginaManual::TEXTO);
        int32_t corriente = 2;
        while (lector.Siguiente(linea) && !Empieza(linea, "ENDTOKEN")) {
            if (Empieza(linea, "GFX")) {
                const std::vector<std::string> c = Campos(linea, 6);
                auto g = std::make_unique<ElementoGrafico>();
                g->enlace = Enlace(Texto(c, 1));
                g->imagenNombre = Texto(c, 2);
                g->libreria = Enlace(Texto(c, 3));
                g->x = Entero(c, 4);
                g->y = Entero(c, 5);
                pagina->elementos.push_back(std::move(g));
                pagina->conGraficos = 1;
            } else if (Empieza(linea, "TEXTFMT")) {
                const std::vector<std::string> c = Campos(linea, 4);
                auto t = std::make_unique<ElementoTexto>();
                t->enlace = Enlace(Texto(c, 1));
                // A page has a few dozen lines: a line number far beyond them is held where
                // counting the lines after it cannot overflow.
                t->linea = std::clamp(Entero(c, 2), -kMaxLineaTexto, kMaxLineaTexto);
                t->centrado = Entero(c, 3) != 0 ? 1 : 0;
                std::vector<std::string> lineas;
                while (lector.Siguiente(linea) && !Empieza(linea, "ENDTEXTFMT")) lineas.push_back(linea);
                t->texto = TextoFormateado(libro, lineas);
                if (t->enlace.empty()) {
                    libro.SeleccionaDisposicion(pagina->conGraficos != 0);
                    const int32_t n =
                        libro.MideTexto(t->texto.c_str(), t->sangria, t->linea > 0 ? corriente : t->linea);
                    if (t->linea > 0) {
                        t->linea = corriente;
                        corriente += n;
                    } else if (n > 2) {
                        corriente += n - 2;
                    }
                }
                pagina->elementos.push_back(std::move(t));
            } else if (Empieza(linea, "BLOQUEA")) {
                pagina->bloquea = 1;
            }
        }
        libro.AnadePagina(std::move(pagina), false);
    }
}
