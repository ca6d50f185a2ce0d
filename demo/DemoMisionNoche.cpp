// The demo's night mission, "DATA\MISIONES\DEMO_NOCHE\DEMO_NOCHE.MIS": the demo mission played on
// the night exterior. Its folder holds the demo mission's files, made from them once every other
// writer of that folder has run:
// - the mission file and the text files it names (its base file, its script groups, its
//   characters) are the demo mission's with every place of the exterior moved to the night
//   exterior "EXTERIOR_NOCHE", where the two street lamps stand; the scenarios keep their names;
// - the mission's world adds the night ambient ("DATOS_LUZAMBIENTE" with "NOCTURNA"), so the night
//   exterior is dark and its characters are seen by the night bands; the day exterior, out of
//   play, shows the night pictures too, so that the folder holds one copy of them;
// - the watch group ("VIGIAS") has one more script, which no order launches: it reads the night
//   exterior's number through a query function and picks its members with a selection criterion,
//   so that the mission's load shows both compiling;
// - the bridge sentry carries a torch ("TENGO_LINTERNA"), the one light of the night exterior
//   besides its two street lamps (each lights the ground round its foot, 100 units): its beam
//   wanders on the ground some 120 units in front of him; by night his post faces south,
//   over the meadow towards the bridge, his sight reaches 700 units (the night's bands are
//   fractions of it), and he keeps to his post ("QUEDARSE_EN_EL_SITIO"): not alert, he watches a
//   suspect, and once in combat he fires from where he stands and does not follow;
// - on the normal difficulty only, a second sentry ("CentinelaFarola") stands west of the first
//   street lamp (1400, 880), at (1336, 945), facing east over the lamp's light towards the road:
//   he sees 700 units, 90 degrees wide, hears nothing and keeps to his post. Crouched on the road's
//   verge in the lamp's light (1476, 930), 141 units in front of him, a soldier is seen; crouched as
//   far away in the dark south of it (1476, 960) he is not. The
//   bridge sentry sees that spot too, so a witness marker placed there has two witnesses. The
//   other difficulties' night mission is without him;
// - the squad starts out of the street lamps' light, north of the first lamp and out of its
//   sentry's view, in the dark beyond the medium band of the bridge sentry's sight: the commando at
//   (1470, 765), the spy at (1420, 755), whose entrance creeps him east to (1445, 755), the thief at
//   (1425, 735) (by day all three start in front of the lamp, whose light is off, and the spy
//   creeps to (1440, 880)); the dog keeps its place;
// - the other files (sectors, 3D scenarios, the notebook's picture, the string table) are the
//   demo mission's own bytes.
// The day mission's folder and files are not touched. Every text is read back with the game's own
// reader before it is kept.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "EscritorDemo.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"
#include "formatos/EscritorBytes.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kDia = "EXTERIOR";
constexpr const char* kNoche = "EXTERIOR_NOCHE";

// The day mission's files the night folder leaves out: its own load screen, the compiler's refused
// scripts and the day pictures (the night mission names the night ones).
const std::set<std::string> kOmitidos = {"CARGA.DAT", "CARGA.GRL", "SCRIPTS_RECHAZADOS.DAT", "EXTERIOR.VIS",
                                         "EXTERIOR.AGU"};
// The script added to the watch group, before its first script.
constexpr const char* kGrupoVigias = "[ .NOMBRE VigilaPuente";
constexpr const char* kScriptNoche = R"([ .NOMBRE CuentaNoche .SIMPLE FALSE .CRISELBI ( CUALQUIERA CANT TODOS )
          .VARIABLES ( TDS_NUMERO Escena )
          .ORDENES ( ! SETVAR $Escena ( %GetNumEscenario ( EXTERIOR_NOCHE ) ) ! ESPERAR_INFINITO ) ]
        )";
// The sentry by the first street lamp, before the first alarm light's entry (on the normal
// difficulty only).
constexpr const char* kAntesDeFaro = "[ .TOKEN FaroGarita1";
constexpr const char* kCentinelaFarola = R"([
        .TOKEN CentinelaFarola
        .SOLOENDIFICULTAD ( NORMAL )
        .BANDO ALEMAN
        .COLORPUNTOLIBRETA ALEMAN
        .POS [ .ESC EXTERIOR_NOCHE .XYZ ( 1336 945 0 ) ]
        .ANGULO 0
        .TIPOCOLISION PEATON
        .VOLCOLISION ( Cilindro [ .RADIO 12 .ALTURA 90 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 14 .ALTURA 100 ] )
        .ANIMADOR ( AnimadorHumano [ .VOL ( Cilindro [ .RADIO 12 .ALTURA 90 ] ) .ANIM ALEMET.ANI ] )
        .GEL [ .ESTADO_LOGICO NORMAL ]
        .MOTOR ( MotorPeaton [ .ACEL 1 .ACELANGULAR 15 ] )
        .VISTA ( VistaTriangular [ .AMPLITUD 90 .VELGIROCABEZA 3 ] )
        .COMPORTAMIENTO ( ComporAlemanScript [ .ANIMACION AleFus.ani .DISPARADOR [ ] .MUERTE [ ] .NO_ESCANEAR 1
          .VIGILADOR [ .LONG_NORMAL 700 .AMPL_NORMAL 90 .MAX_ANG_BARRIDO 0 ] .TOOLTIP SOLD .QUEDARSE_EN_EL_SITIO 1
          .GESTOR_MOVIMIENTO [ ] ] )
        .LISTAS ( CHOC OCLU VISI SELE EJEC FLAE )
        .VIDA 60
      ]
      )";
// The text files whose places move to the night exterior.
const std::set<std::string> kTextos = {"BASE.DAT", "GRUPOS.DAT", "BICHOS.DAT"};
// Where the spy and the thief (and what they carry) stand by day, and by night, out of the lamps'
// light; each place is written that many times in the mission file.
struct Traslado {
    const char* dia;
    const char* noche;
    size_t veces;
};
const Traslado kTrasladosMision[] = {{"( 1415 880 0 )", "( 1420 755 0 )", 7}, {"( 1400 925 0 )", "( 1425 735 0 )", 6}};
// The commando's own place (the start camera and the day exterior's default point keep theirs).
constexpr const char* kTokenComando = ".TOKEN COMANDO\n";
const Traslado kTrasladoComando = {"( 1470 900 0 )", "( 1470 765 0 )", 1};
// The spy's entrance ends by day in front of the first lamp; by night as far east of his start.
const Traslado kTrasladoEntrada = {"IRAPOS ( 1440 880 0 EXTERIOR_NOCHE )", "IRAPOS ( 1445 755 0 EXTERIOR_NOCHE )", 1};

std::string LeeTexto(const fs::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

bool IsSeparador(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '(' || c == ')' || c == '[' || c == ']';
}

// Every word "EXTERIOR" that names the scenario becomes "EXTERIOR_NOCHE", but for the scenario
// definitions' own names (".NOMBRE EXTERIOR"); the file names of the day pictures become the
// night ones'.
std::string ANoche(const std::string& texto)
{
    std::string s;
    const size_t largo = std::strlen(kDia);
    size_t i = 0;
    while (i < texto.size()) {
        if (texto.compare(i, largo, kDia) != 0) {
            s += texto[i++];
            continue;
        }
        const char antes = i > 0 ? texto[i - 1] : ' ';
        const char despues = i + largo < texto.size() ? texto[i + largo] : ' ';
        const std::string fichero = texto.substr(i + largo, 4);
        const bool nombre = s.size() >= 8 && s.compare(s.size() - 8, 8, ".NOMBRE ") == 0;
        if (IsSeparador(antes) && IsSeparador(despues) && !nombre) {
            s += kNoche;
        } else if (IsSeparador(antes) && (fichero == ".VIS" || fichero == ".AGU")) {
            s += kNoche;
        } else {
            s += kDia;
        }
        i += largo;
    }
    return s;
}

// Every copy of `t.dia` in `texto` becomes `t.noche`; false unless there were exactly `t.veces`.
bool Traslada(std::string* texto, const Traslado& t, const char* nombre)
{
    size_t veces = 0;
    for (size_t i = texto->find(t.dia); i != std::string::npos; i = texto->find(t.dia, i + std::strlen(t.noche))) {
        texto->replace(i, std::strlen(t.dia), t.noche);
        ++veces;
    }
    if (veces == t.veces) return true;
    std::fprintf(stderr, "DemoMisionNoche: %s holds \"%s\" %zu times, not %zu\n", nombre, t.dia, veces, t.veces);
    return false;
}

// The first copy of `t.dia` after `marca` becomes `t.noche`; false when there is none before the
// next definition.
bool TrasladaTras(std::string* texto, const char* marca, const Traslado& t)
{
    const size_t inicio = texto->find(marca);
    const size_t i = inicio != std::string::npos ? texto->find(t.dia, inicio) : std::string::npos;
    if (i == std::string::npos || texto->find(".TOKEN", inicio + 1) < i) {
        std::fprintf(stderr, "DemoMisionNoche: DEMO_NOCHE.MIS has no \"%s\" after \"%s\"\n", t.dia, marca);
        return false;
    }
    texto->replace(i, std::strlen(t.dia), t.noche);
    return true;
}

bool SeLee(const std::string& texto, const char* nombre)
{
    FicheroDatosTexto leido;
    if (leido.LeeTexto(texto.c_str(), nullptr) == 0 && leido.GetRaiz() != nullptr) return true;
    std::fprintf(stderr, "DemoMisionNoche: %s does not read back\n", nombre);
    return false;
}

int EscribeMisionNoche(const fs::path& instalacion)
{
    const fs::path dia = instalacion / "DATA" / "MISIONES" / "DEMO";
    const fs::path noche = instalacion / "DATA" / "MISIONES" / "DEMO_NOCHE";
    std::error_code e;
    fs::create_directories(noche, e);
    std::string error;
    for (const fs::directory_entry& entrada : fs::directory_iterator(dia, e)) {
        const std::string nombre = entrada.path().filename().string();
        if (!entrada.is_regular_file() || kOmitidos.count(nombre) != 0 || nombre == "DEMO.MIS") continue;
        if (kTextos.count(nombre) != 0) {
            std::string texto = ANoche(LeeTexto(entrada.path()));
            if (nombre == "GRUPOS.DAT") {
                const size_t vigias = texto.find(kGrupoVigias);
                if (vigias == std::string::npos) {
                    std::fprintf(stderr, "DemoMisionNoche: GRUPOS.DAT has no watch group\n");
                    return 1;
                }
                texto.insert(vigias, kScriptNoche);
                if (!Traslada(&texto, kTrasladoEntrada, nombre.c_str())) return 1;
            }
            if (!SeLee(texto, nombre.c_str()) || !demo::GuardaBytes(noche / nombre, texto, &error)) {
                std::fprintf(stderr, "DemoMisionNoche: %s %s\n", nombre.c_str(), error.c_str());
                return 1;
            }
            continue;
        }
        fs::copy_file(entrada.path(), noche / nombre, fs::copy_options::overwrite_existing, e);
        if (e) {
            std::fprintf(stderr, "DemoMisionNoche: %s: %s\n", nombre.c_str(), e.message().c_str());
            return 1;
        }
    }
    if (e) {
        std::fprintf(stderr, "DemoMisionNoche: %s\n", e.message().c_str());
        return 1;
    }
    std::string mision = ANoche(LeeTexto(dia / "DEMO.MIS"));
    const std::string marca = ".MUNDO [";
    const size_t mundo = mision.find(marca);
    if (mundo == std::string::npos) {
        std::fprintf(stderr, "DemoMisionNoche: DEMO.MIS has no world\n");
        return 1;
    }
    mision.insert(mundo + marca.size(), "\n    .DATOS_LUZAMBIENTE [ .NOCTURNA 1 ]");
    const std::string puesto = ".POS_PREDEF_INICIAL PUESTO_PUENTE";
    const size_t centinela = mision.find(puesto);
    if (centinela == std::string::npos || mision.find(puesto, centinela + 1) != std::string::npos) {
        std::fprintf(stderr, "DemoMisionNoche: DEMO.MIS has no one bridge sentry\n");
        return 1;
    }
    mision.insert(centinela, ".TENGO_LINTERNA 1 .QUEDARSE_EN_EL_SITIO 1 ");
    // By night the sentry's post faces south, over the meadow towards the bridge.
    const std::string rumbo = ".ANGULO 180";
    const size_t token = mision.find(".TOKEN CentinelaPuente");
    const size_t suyo = token != std::string::npos ? mision.find(rumbo, token) : std::string::npos;
    const std::string posicion = ".NOMBRE PUESTO_PUENTE .ANGULO 180";
    const size_t poste = mision.find(posicion);
    if (suyo == std::string::npos || suyo > centinela || poste == std::string::npos) {
        std::fprintf(stderr, "DemoMisionNoche: DEMO.MIS has no bridge sentry facing the road from his post\n");
        return 1;
    }
    mision.replace(suyo, rumbo.size(), ".ANGULO 90");
    mision.replace(mision.find(posicion), posicion.size(), ".NOMBRE PUESTO_PUENTE .ANGULO 90");
    // And he sees as far as the night's bands reach from 700 units.
    const std::string alcance = ".VIGILADOR [ .LONG_NORMAL 450";
    const size_t vigilador = mision.find(alcance, token);
    if (vigilador == std::string::npos || vigilador > mision.find(puesto)) {
        std::fprintf(stderr, "DemoMisionNoche: DEMO.MIS has no bridge sentry seeing 450 units\n");
        return 1;
    }
    mision.replace(vigilador, alcance.size(), ".VIGILADOR [ .LONG_NORMAL 700");
    const size_t faro = mision.find(kAntesDeFaro);
    if (faro == std::string::npos) {
        std::fprintf(stderr, "DemoMisionNoche: DEMO.MIS has no alarm light to place the lamp's sentry before\n");
        return 1;
    }
    mision.insert(faro, kCentinelaFarola);
    for (const Traslado& t : kTrasladosMision)
        if (!Traslada(&mision, t, "DEMO_NOCHE.MIS")) return 1;
    if (!TrasladaTras(&mision, kTokenComando, kTrasladoComando)) return 1;
    FicheroDatosTexto leido;
    const NodoDatos* raiz = leido.LeeTexto(mision.c_str(), nullptr) == 0 ? leido.GetRaiz() : nullptr;
    const NodoDatos* mundoLeido = raiz != nullptr ? raiz->GetHijo("MUNDO") : nullptr;
    if (mundoLeido == nullptr || mundoLeido->GetHijo("DATOS_LUZAMBIENTE") == nullptr) {
        std::fprintf(stderr, "DemoMisionNoche: DEMO_NOCHE.MIS does not read back\n");
        return 1;
    }
    if (!demo::GuardaBytes(noche / "DEMO_NOCHE.MIS", mision, &error)) {
        std::fprintf(stderr, "DemoMisionNoche: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

// After every writer of the demo mission's folder (the pictures and water at 1110), before the
// packs.
const demo::RegistroEscritorDemo registro("DEMO_NOCHE.MIS and its folder", 1200, &EscribeMisionNoche);

}  // namespace
